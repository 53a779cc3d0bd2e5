#include "gui/kit/fieldwidth.h"

#include "core/i18n/kvlang.h"
#include "core/i18n/messages.h"
#include "gui/kit/utf8text.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// The width a field needs for `text`: its size hint is that of seventeen
// "x" with its margins, frame and side buttons; the text takes their place.
int WidthFor(const QLineEdit* field, const QString& text)
{
    // The size hint counts the "x" in whole pixels; counted in fractions the
    // field came out a pixel or two short of a text it was to show whole.
    const int typical = 17 * QFontMetrics(field->font()).horizontalAdvance(QLatin1Char('x'));
    // The cursor stands after the last character.
    constexpr int kCursor = 2;
    return field->sizeHint().width() - typical
           + static_cast<int>(std::ceil(QFontMetricsF(field->font()).horizontalAdvance(text))) + kCursor;
}

QString InvalidInputText()
{
    return ToQString(kavlo::Text(kvlang::rs_invalid_input));
}

// Six digits before the point and six after, with a sign: the widest level
// a result shows in practice. Longer ones show their start.
const QString kWidestNumber = QStringLiteral("-000000.000000");

} // namespace

void KeepRoomFor(QLineEdit* field, std::initializer_list<QString> texts)
{
    int width = field->minimumWidth();
    for (const QString& text : texts)
        width = std::max(width, WidthFor(field, text));
    field->setMinimumWidth(width);
}

void KeepRoomForResults(std::initializer_list<QLineEdit*> outputs, const QString& widest)
{
    const QString invalid = InvalidInputText();
    for (QLineEdit* output : outputs)
        KeepRoomFor(output, {widest, invalid});
}

void KeepRoomForNumbers(QWidget* page)
{
    const QString invalid = InvalidInputText();
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        KeepRoomFor(field, {kWidestNumber, invalid});
}

void FitToText(QLineEdit* field, const QString& widest)
{
    field->setFixedWidth(WidthFor(field, widest));
}

void ShowLines(QPlainTextEdit* edit, int lines)
{
    const double text = lines * QFontMetricsF(edit->font()).lineSpacing() + 2 * edit->document()->documentMargin();
    edit->setFixedHeight(static_cast<int>(std::ceil(text)) + 2 * edit->frameWidth());
    // Its column takes the width of the fields above and below it.
    edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}
