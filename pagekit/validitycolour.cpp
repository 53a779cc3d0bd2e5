#include "pagekit/validitycolour.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace {

// Indexed by validity: pure red for invalid, black for valid.
constexpr QRgb kValidityColours[] = {qRgb(255, 0, 0), qRgb(0, 0, 0)};

void Recolour(QWidget* edit, bool valid)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(kValidityColours[valid]));
    edit->setPalette(palette);
}

} // namespace

void SetValidityColour(QLineEdit* edit, bool valid)
{
    Recolour(edit, valid);
}

void SetValidityColour(QPlainTextEdit* edit, bool valid)
{
    Recolour(edit, valid);
}
