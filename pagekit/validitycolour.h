#pragma once

class QColor;
class QLineEdit;

// Shows whether an input holds a valid value: the palette's own text colour
// if so, a red that reads on the input's base colour if not.
void SetValidityColour(QLineEdit* edit, bool valid);

// The red of an invalid input on `base`: pure red where that reads well
// enough, else the nearest red, darkened on a light base or lightened on a
// dark one, with a contrast ratio of at least 4.5:1.
QColor InvalidTextColour(const QColor& base);

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(const QColor& first, const QColor& second);
