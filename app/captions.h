#pragma once

class QWidget;

// Replaces the captions of `root` and of the controls of its stored design
// with their translations, keyed "<class>.<control>.caption" in lower case.
void TranslateCaptions(QWidget* root);
