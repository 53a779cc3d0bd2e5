/*
 * Paints a small pocket calculator from plain shapes in a 16 by 16 coordinate square, scaled to
 * the rectangle asked for. pixmap() runs paint() on a transparent picture, so both routes give the
 * same drawing. CalculatorIcon hands the engine to a QIcon, which owns it.
 */
#include "gui/kit/calculatoricon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// In a 16 × 16 square, the picture of packaging/icons/calculator.svg.
constexpr std::array<QRectF, 7> kKeys{{
    {4, 7, 2, 2},
    {7, 7, 2, 2},
    {10, 7, 2, 2},
    {4, 10, 2, 2},
    {7, 10, 2, 2},
    {4, 13, 2, 1.5},
    {7, 13, 2, 1.5},
}};

class TCalculatorIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // From here on a unit is a sixteenth of the rectangle, so 2 pixels at a size of 32. The
        // case's half-unit position puts its one-unit outline on whole units, crisp at 16 pixels.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        painter->setPen(QPen(QColor(0x2e, 0x3a, 0x46), 1));
        painter->setBrush(QColor(0x5a, 0x6a, 0x7a));
        painter->drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xd8, 0xf0, 0xe0));
        painter->drawRect(QRectF(4, 2, 8, 3));
        painter->setBrush(Qt::white);
        for (const QRectF& key : kKeys)
            painter->drawRect(key);
        painter->setBrush(QColor(0xf0, 0xa0, 0x30));
        // Fills the place kKeys leaves free, the third column of the lower two rows.
        painter->drawRect(QRectF(10, 10, 2, 4.5));
        if (mode == QIcon::Disabled) {
            // SourceAtop veils only what is already painted, so in a pixmap the corners around the
            // case stay transparent.
            painter->setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter->fillRect(QRectF(0, 0, 16, 16), QColor(128, 128, 128, 160));
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new QPixmap starts with undefined pixels, which would show around the case.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    // Drawn for 16 pixels, and sharp at any other size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16)}; }

    QIconEngine* clone() const override { return new TCalculatorIconEngine; }
    QString key() const override { return QStringLiteral("TCalculatorIconEngine"); }
};

} // namespace

QIcon CalculatorIcon()
{
    return QIcon(new TCalculatorIconEngine);
}
