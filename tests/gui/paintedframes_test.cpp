#include "gui/kit/paintedframes.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A field's panel and frame as `style` draws it on a white window, at
// `offset` within an image of `ratio` device pixels to the pixel.
QImage DrawField(const QStyle* style, QSize size, QStyle::State state, qreal ratio, QPointF offset)
{
    QImage image((size + QSize(4, 4)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(offset);
    QStyleOptionFrame option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = state;
    option.palette = QApplication::palette();
    option.lineWidth = 1;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, nullptr);
    return image;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

// A frame copied from its picture looks as the one the style draws, in each
// state, size and position, also where the copy is made from a picture drawn
// for another field; where it would not fall on whole pixels, it is drawn.
TEST(PaintedFrames, FieldFrameLooksAsTheStyleDrawsIt)
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "fields are painted so under Fusion only";
    QWidget page;
    auto* field = new QLineEdit(&page);
    PaintFieldFrames(&page);
    const QStyle* painted = field->style();
    ASSERT_NE(painted, QApplication::style());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));

    const QStyle::State enabled = QStyle::State_Enabled;
    const struct {
        QSize size;
        QStyle::State state;
        qreal ratio;
        QPointF offset;
    } cases[] = {
        {{120, 24}, enabled, 1, {1, 1}},
        {{120, 24}, enabled | QStyle::State_HasFocus, 1, {1, 1}},
        {{120, 24}, QStyle::State_None, 1, {2, 0}},
        {{120, 24}, enabled, 1, {2, 3}},
        {{64, 30}, enabled, 1, {0, 0}},
        {{64, 30}, enabled | QStyle::State_HasFocus, 2, {1, 1}},
        {{64, 30}, enabled, 2, {1, 2}},
        {{64, 30}, enabled, 1.5, {1, 1}},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", " << c.size.width() << "x" << c.size.height()
                                            << ", state " << static_cast<int>(c.state) << ", ratio " << c.ratio
                                            << ", at " << c.offset.x() << "," << c.offset.y());
            const QImage drawn = DrawField(fusion.get(), c.size, c.state, c.ratio, c.offset);
            const QImage copied = DrawField(painted, c.size, c.state, c.ratio, c.offset);
            // Blending the picture rounds once more than drawing in place.
            EXPECT_LE(LargestDifference(drawn, copied), 2);
        }
    }
}
