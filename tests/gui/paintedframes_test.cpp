#include "gui/kit/paintedframes.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace {

// What `style` draws of `element` (sized `size`) on a white window, at
// `offset` within an image of `ratio` device pixels to the pixel, within
// `clip` if it is given.
template <typename Option>
QImage Draw(const QStyle* style, QStyle::PrimitiveElement element, QSize size, QStyle::State state, qreal ratio,
    QPointF offset, QRect clip = {})
{
    QImage image((size + QSize(4, 4)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!clip.isNull())
        painter.setClipRect(clip);
    painter.translate(offset);
    Option option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = state;
    option.palette = QApplication::palette();
    if constexpr (std::is_same_v<Option, QStyleOptionFrame>)
        option.lineWidth = 1;
    style->drawPrimitive(element, &option, &painter, nullptr);
    return image;
}

QImage DrawField(const QStyle* style, QSize size, QStyle::State state, qreal ratio, QPointF offset)
{
    return Draw<QStyleOptionFrame>(style, QStyle::PE_PanelLineEdit, size, state, ratio, offset);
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

// A tab control's frame drawn in bands is the frame drawn at once, pixel for
// pixel: no row is left out or drawn twice, and a clip already set holds.
TEST(PaintedFrames, TabFrameLooksAsTheStyleDrawsIt)
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "tab frames are painted so under Fusion only";
    QTabWidget tabs;
    PaintTabFrames(&tabs);
    const QStyle* painted = tabs.style();
    ASSERT_NE(painted, QApplication::style());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const struct {
        QSize size;
        qreal ratio;
        QPointF offset;
        QRect clip;
    } cases[] = {
        {{300, 400}, 1, {1, 1}, {}},
        {{300, 401}, 1, {0, 3}, {}},
        {{200, 95}, 2, {1, 2}, {}},
        {{200, 250}, 2, {0, 1}, {}},
        {{200, 250}, 1.5, {1, 1}, {}},
        {{300, 400}, 1, {2, 2}, {10, 50, 120, 200}},
        {{20, 20}, 1, {1, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << ", ratio " << c.ratio << ", at "
                                        << c.offset.x() << "," << c.offset.y());
        const QImage whole = Draw<QStyleOptionTabWidgetFrame>(
            fusion.get(), QStyle::PE_FrameTabWidget, c.size, QStyle::State_Enabled, c.ratio, c.offset, c.clip);
        const QImage banded = Draw<QStyleOptionTabWidgetFrame>(
            painted, QStyle::PE_FrameTabWidget, c.size, QStyle::State_Enabled, c.ratio, c.offset, c.clip);
        EXPECT_EQ(LargestDifference(whole, banded), 0);
    }
}
