/*
 * Paints group box frames with plain painter calls when the application style is Fusion.
 * PaintGroupFrames sets one shared proxy style on the group boxes below the page; it draws
 * PE_FrameGroupBox itself and passes other primitives to Fusion.
 */
#include "gui/kit/groupframes.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

class TPaintedGroupFrameStyle : public QProxyStyle {
public:
    explicit TPaintedGroupFrameStyle(QStyle* base)
        : QProxyStyle(base)
    {
    }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Where Fusion puts its frame: below the title, or near the top without one.
        constexpr int kTopMargin = 3;
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        // A checkable box needs room for its indicator even without a title. An indicator of 13
        // and a font height of 16 put the frame at 16 + 3 = 19; an untitled box has it at 3.
        const bool titled = !group || group->isCheckable() || !group->title().isEmpty();
        const int top =
            titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTopMargin
                   : kTopMargin;
        // The half-pixel inset centres the one-pixel pen on whole pixels, so antialiasing does not
        // smear the straight edges over two.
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
};

QStyle* PaintedGroupFrameStyle()
{
    // setStyle takes no ownership, so one instance serves all boxes and qApp deletes it. The
    // application object must exist before the first call.
    static QStyle* style = [] {
        auto* proxy = new TPaintedGroupFrameStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

} // namespace

void PaintGroupFrames(QWidget* page)
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        group->setStyle(PaintedGroupFrameStyle());
}
