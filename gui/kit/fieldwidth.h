#pragma once

#include <QString>

#include <initializer_list>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// A layout gives a field the width of a typical line, not of what it will
// show: a field whose widest text is known is kept wide enough for it, in
// the field's own font, so the layout and with it the window make room.

// At least as wide as each text needs to show whole.
void KeepRoomFor(QLineEdit* field, std::initializer_list<QString> texts);

// Outputs that show `widest` at most, or the invalid-input text.
void KeepRoomForResults(std::initializer_list<QLineEdit*> outputs, const QString& widest);

// Every field of the page holds a number of the level pages at most, or
// the invalid-input text.
void KeepRoomForNumbers(QWidget* page);

// Exactly as wide as `widest` needs: a short input beside a long one.
void FitToText(QLineEdit* field, const QString& widest);

// As tall as `lines` lines of text, and as wide as its column.
void ShowLines(QPlainTextEdit* edit, int lines);
