#pragma once

#include "core/net/inputerror.h"

#include <initializer_list>

class QColor;
class QLineEdit;
class QObject;
class QPlainTextEdit;

// Shows whether an input holds a valid value: the palette's own text colour
// if so, a red that reads on the input's base colour if not. An invalid
// input says why as its tooltip and accessible description, in the sentence
// kavlo-cli writes for the same text (a general one where no reason is
// given); a valid one gets back the tooltip and description it had.
void SetValidityColour(QLineEdit* edit, bool valid);
void SetValidityColour(QLineEdit* edit, const kavlo::TInputError& error);
// The same for a text of several lines.
void SetValidityColour(QPlainTextEdit* edit, bool valid);

// An input of a page, whether its text is valid now, and why not.
struct TInputValidity {
    QLineEdit* edit;
    bool valid;
    kavlo::TInputError reason{};
};

// Colours the one of `inputs` that is Sender; the others keep their colour,
// since a change judges only the input that was edited.
void SetSenderValidityColour(const QObject* Sender, std::initializer_list<TInputValidity> inputs);

// The red of an invalid input on `base`: pure red where that reads well
// enough, else the nearest red, darkened on a light base or lightened on a
// dark one, with a contrast ratio of at least 4.5:1.
QColor InvalidTextColour(const QColor& base);

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(const QColor& first, const QColor& second);
