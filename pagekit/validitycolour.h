#pragma once

class QLineEdit;

// Shows whether an input holds a valid value: black text if so, red if not.
void SetValidityColour(QLineEdit* edit, bool valid);
