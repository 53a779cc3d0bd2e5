#pragma once

class QLineEdit;

// Shows whether an input holds a valid value: black text if so, red if not.
void SetValidityColour(QLineEdit* edit, bool valid);

class QPlainTextEdit;

// The same for a text of several lines.
void SetValidityColour(QPlainTextEdit* edit, bool valid);
