#include "gui/kit/validitycolour.h"

#include "core/analysis/inputreasons.h"
#include "gui/kit/utf8text.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// Small text needs this ratio to its background to stay readable.
constexpr double kReadableContrast = 4.5;

double LinearChannel(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) + 0.0722 * LinearChannel(rgb.blue());
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor InvalidTextColour(const QColor& base)
{
    // Walk away from pure red one step at a time, towards black and towards
    // white, and take the first red that reads; a mid-grey base where
    // neither does gets whichever end reads better.
    for (int step = 0; step <= 255; ++step) {
        const QColor darker(255 - step, 0, 0);
        const QColor lighter(255, step, step);
        const double darkerContrast = ContrastRatio(darker, base);
        const double lighterContrast = ContrastRatio(lighter, base);
        if (darkerContrast >= kReadableContrast || lighterContrast >= kReadableContrast)
            return darkerContrast >= lighterContrast ? darker : lighter;
    }
    return ContrastRatio(Qt::black, base) >= ContrastRatio(Qt::white, base) ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// The tooltip and description the input had before it was first refused.
constexpr const char* kOwnToolTip = "kavloOwnToolTip";
constexpr const char* kOwnDescription = "kavloOwnAccessibleDescription";

void ExplainValidity(QWidget* edit, const kavlo::TInputError* error)
{
    if (!error) {
        if (edit->property(kOwnToolTip).isValid()) {
            edit->setToolTip(edit->property(kOwnToolTip).toString());
            edit->setAccessibleDescription(edit->property(kOwnDescription).toString());
            edit->setProperty(kOwnToolTip, QVariant());
            edit->setProperty(kOwnDescription, QVariant());
        }
        return;
    }
    if (!edit->property(kOwnToolTip).isValid()) {
        edit->setProperty(kOwnToolTip, edit->toolTip());
        edit->setProperty(kOwnDescription, edit->accessibleDescription());
    }
    const QString reason = ToQString(kavlo::ReasonText(*error));
    edit->setToolTip(reason);
    edit->setAccessibleDescription(reason);
}

void Recolour(QWidget* edit, bool valid, const kavlo::TInputError& reason = {})
{
    const kavlo::TInputError general = kavlo::InputError(kavlo::TInputReason::NotValid);
    ExplainValidity(edit, valid ? nullptr : reason.IsError() ? &reason : &general);
    if (valid) {
        // An empty palette inherits every role again, so a valid input follows
        // the desktop's own text colour, light or dark.
        edit->setPalette(QPalette());
        return;
    }
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, InvalidTextColour(palette.color(QPalette::Base)));
    edit->setPalette(palette);
}

} // namespace

void SetValidityColour(QLineEdit* edit, bool valid)
{
    Recolour(edit, valid);
}

void SetValidityColour(QLineEdit* edit, const kavlo::TInputError& error)
{
    Recolour(edit, !error.IsError(), error);
}

void SetValidityColour(QPlainTextEdit* edit, bool valid)
{
    Recolour(edit, valid);
}

void SetSenderValidityColour(const QObject* Sender, std::initializer_list<TInputValidity> inputs)
{
    for (const TInputValidity& input : inputs)
        if (input.edit == Sender)
            Recolour(input.edit, input.valid, input.reason);
}
