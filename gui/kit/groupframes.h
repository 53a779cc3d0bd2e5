#pragma once

class QWidget;

// Under the Fusion style a group box's frame is a picture, and reading the
// first picture of a run loads every image format plugin: on the start page
// that costs more than the rest of its painting. The group boxes of `page`
// get the same rounded frame painted instead. Other styles are left alone.
void PaintGroupFrames(QWidget* page);
