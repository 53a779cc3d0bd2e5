#include "gui/kit/paintedframes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

bool IsWhole(qreal value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

class TPaintedFrameStyle : public QProxyStyle {
public:
    explicit TPaintedFrameStyle(QStyle* base)
        : QProxyStyle(base)
    {
    }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox)
            DrawGroupFrame(option, painter, widget);
        else if (element == PE_FrameLineEdit)
            DrawFieldFrame(option, painter, widget);
        else if (element == PE_FrameTabWidget)
            DrawInStrips(element, option, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    void DrawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        // Where Fusion puts its frame: below the title, or near the top without one.
        constexpr int kTopMargin = 3;
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        const bool titled = !group || group->isCheckable() || !group->title().isEmpty();
        const int top =
            titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTopMargin
                   : kTopMargin;
        const QRectF frame = QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor window = option->palette.color(QPalette::Window);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(window.darker(135));
        painter->drawRoundedRect(frame, 2, 2);
        painter->setPen(window.lighter(108));
        painter->drawRoundedRect(frame.adjusted(1, 1, -1, -1), 1.5, 1.5);
        painter->restore();
    }

    // The base style's frame depends on the rectangle's size, the state and
    // the palette only.
    void DrawFieldFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        const QTransform& toDevice = painter->deviceTransform();
        const QPointF origin = toDevice.map(QPointF(option->rect.topLeft()));
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame || toDevice.type() > QTransform::TxScale || toDevice.m11() != ratio || toDevice.m22() != ratio
            || !IsWhole(ratio) || !IsWhole(origin.x()) || !IsWhole(origin.y()) || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
            return;
        }
        const QString key = QStringLiteral("kavlo-field-frame:%1x%2:%3:%4:%5")
                                .arg(option->rect.width())
                                .arg(option->rect.height())
                                .arg(static_cast<int>(option->state))
                                .arg(option->palette.cacheKey())
                                .arg(ratio);
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap(option->rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QStyleOptionFrame placed = *frame;
            placed.rect = QRect(QPoint(0, 0), option->rect.size());
            QPainter onPicture(&picture);
            QProxyStyle::drawPrimitive(PE_FrameLineEdit, &placed, &onPicture, widget);
            onPicture.end();
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(option->rect.topLeft(), picture);
    }

    // The raster engine hands a fill of more than about a hundred rows to a
    // pool of threads and waits for them; a tab control's frame is such a
    // fill, several times over, and on a busy machine the waiting costs more
    // than the drawing. Drawn a band of few rows at a time, it is filled in
    // place. The bands meet on whole device pixels, so none is drawn twice.
    void DrawInStrips(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        constexpr int kDeviceRows = 32;
        const qreal ratio = painter->device()->devicePixelRatio();
        const QTransform& toDevice = painter->deviceTransform();
        if (toDevice.type() > QTransform::TxScale || toDevice.m22() != ratio || !IsWhole(ratio)
            || !IsWhole(toDevice.dy()) || option->rect.height() * ratio <= kDeviceRows) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const int rows = std::max(1, kDeviceRows / static_cast<int>(ratio));
        // The style may draw a little beyond the rectangle: the outer bands
        // reach past it, and every band across the whole width and more.
        constexpr int kBeyond = 4;
        const QRect& whole = option->rect;
        for (int top = whole.top(); top <= whole.bottom(); top += rows) {
            const int from = top == whole.top() ? top - kBeyond : top;
            const int to = top + rows > whole.bottom() ? whole.bottom() + 1 + kBeyond : top + rows;
            painter->save();
            painter->setClipRect(
                QRect(whole.left() - kBeyond, from, whole.width() + 2 * kBeyond, to - from), Qt::IntersectClip);
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            painter->restore();
        }
    }
};

bool IsFusion()
{
    return QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QStyle* PaintedFrameStyle()
{
    static QStyle* style = [] {
        auto* proxy = new TPaintedFrameStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

} // namespace

void PaintGroupFrames(QWidget* page)
{
    if (!IsFusion())
        return;
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        group->setStyle(PaintedFrameStyle());
}

void PaintFieldFrames(QWidget* page)
{
    if (!IsFusion())
        return;
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        field->setStyle(PaintedFrameStyle());
}

void PaintTabFrames(QTabWidget* tabs)
{
    if (IsFusion())
        tabs->setStyle(PaintedFrameStyle());
}
