#pragma once

class QTabWidget;
class QWidget;

// Under the Fusion style a group box's frame is a picture, and reading the
// first picture of a run loads every image format plugin: on the start page
// that costs more than the rest of its painting. The group boxes of `page`
// get the same rounded frame painted instead. Other styles are left alone.
void PaintGroupFrames(QWidget* page);

// Fusion strokes a field's frame as antialiased curves, which on the start
// page costs more than all its text. The fields of `page` get the same frame
// drawn once for each size, state and palette and then copied; where a copy
// would not fall on whole device pixels, it is drawn as before.
void PaintFieldFrames(QWidget* page);

// A tab control's frame is drawn in bands of few rows (see the style), which
// looks the same and needs no threads.
void PaintTabFrames(QTabWidget* tabs);
