/*
 * Draws a list of fractional pieces as one horizontal bar and finds the piece under a point. Edges
 * turns the fractions into pixel columns, and painting, hit tests, labels and tooltips all take
 * their places from it, so they agree with one another. New segments or another highlighted row
 * schedule a repaint; mouse moves are reported through RowHovered and change nothing in the
 * picture by themselves.
 */
#include "gui/kit/blockmap.h"

#include "gui/kit/picturefile.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// A piece narrower than this at scale would vanish between its neighbours' borders.
constexpr int kMinimumWidth = 3;
// Room between a rectangle's border and its label.
constexpr int kLabelPadding = 3;

QColor Blend(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

} // namespace

TBlockMap::TBlockMap(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, move events come only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TBlockMap::SetSegments(std::vector<TBlockMapSegment> segments, const QString& emptyText)
{
    FSegments = std::move(segments);
    FEmptyText = emptyText;
    // The old index means nothing in the new list; after the reset, the next move over a piece
    // reports its row again.
    FHoveredSegment = -1;
    update();
}

void TBlockMap::SetHighlightedRow(int row)
{
    if (row == FHighlightedRow)
        return;
    FHighlightedRow = row;
    update();
}

QSize TBlockMap::sizeHint() const
{
    return {240, fontMetrics().height() * 2 + 2 * kLabelPadding};
}

QSize TBlockMap::minimumSizeHint() const
{
    return {80, sizeHint().height()};
}

QRect TBlockMap::Bar(const QSize& size) const
{
    // A one-pixel outline from drawRect reaches one pixel past the rectangle's width and height,
    // so the bar is made one smaller to keep its right and bottom borders inside.
    return QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1);
}

std::vector<std::pair<int, int>> TBlockMap::Edges(const QRect& bar) const
{
    const int width = bar.width();
    const std::size_t count = FSegments.size();
    // At scale, except that a piece too narrow to see takes the least width
    // and the others share what remains in proportion.
    std::vector<long double> widths(count);
    // For a width of 100 and sizes 0.01, 0.49 and 0.5, the first would take 1 pixel and is raised
    // to 3. The others divide the remaining 97 by their shares of 0.99, about 48 and 49, so the
    // edges are 0 to 3, 3 to 51 and 51 to 100.
    std::size_t narrow = 0;
    long double wideShare = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (FSegments[i].size * width < kMinimumWidth)
            ++narrow;
        else
            wideShare += FSegments[i].size;
    }
    const long double spare = width - static_cast<long double>(narrow) * kMinimumWidth;
    // When the narrow pieces would use up the whole width, everything stays at scale and some
    // pieces may get no width.
    const bool widen = narrow > 0 && spare > 0 && wideShare > 0;
    for (std::size_t i = 0; i < count; ++i) {
        const long double atScale = FSegments[i].size * width;
        if (!widen)
            widths[i] = atScale;
        else
            widths[i] = atScale < kMinimumWidth ? kMinimumWidth : FSegments[i].size / wideShare * spare;
    }
    std::vector<std::pair<int, int>> edges(count);
    long double sum = 0;
    int left = bar.left();
    for (std::size_t i = 0; i < count; ++i) {
        sum += widths[i];
        // Rounding the running sum, not each width, keeps errors from piling up, and the last
        // piece ends at the bar's end whatever the sum came to. Each piece starts where the one
        // before ended, so no gaps open.
        const int right = i + 1 == count ? bar.right() + 1 : bar.left() + static_cast<int>(std::lround(sum));
        edges[i] = {left, std::max(left, right)};
        left = edges[i].second;
    }
    return edges;
}

QRect TBlockMap::SegmentRect(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= FSegments.size())
        return {};
    const QRect bar = Bar(size());
    const auto [left, right] = Edges(bar)[static_cast<std::size_t>(index)];
    // One higher than the bar, to take in the bottom border.
    return QRect(left, bar.top(), right - left, bar.height() + 1);
}

QString TBlockMap::ShownLabel(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= FSegments.size())
        return {};
    const int room = SegmentRect(index).width() - 2 * kLabelPadding;
    if (room <= 0)
        return {};
    const QString shown =
        fontMetrics().elidedText(FSegments[static_cast<std::size_t>(index)].label, Qt::ElideRight, room);
    // An ellipsis alone says nothing but that there is a name.
    return shown == QStringLiteral("…") ? QString() : shown;
}

int TBlockMap::SegmentAt(const QPoint& point) const
{
    // A piece of no width contains no point and is passed over.
    for (int i = 0; i < static_cast<int>(FSegments.size()); ++i)
        if (SegmentRect(i).contains(point))
            return i;
    return -1;
}

void TBlockMap::Paint(QPainter& painter, const QSize& size) const
{
    const QPalette& colours = palette();
    const QRect bar = Bar(size);
    const QColor base = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    const QColor border = Blend(base, text, 0.55);
    painter.fillRect(bar, base);
    if (FSegments.empty()) {
        painter.setPen(border);
        painter.drawRect(bar);
        painter.setPen(text);
        painter.drawText(bar, Qt::AlignCenter, FEmptyText);
        return;
    }
    const QColor used = Blend(base, colours.color(QPalette::Highlight), 0.35);
    const QColor hatch = Blend(base, text, 0.35);
    const std::vector<std::pair<int, int>> edges = Edges(bar);
    for (std::size_t i = 0; i < FSegments.size(); ++i) {
        const TBlockMapSegment& segment = FSegments[i];
        const QRect box(edges[i].first, bar.top(), edges[i].second - edges[i].first, bar.height());
        if (box.width() <= 0)
            continue;
        // Both rows default to -1; without the test for 0 or more, used pieces that stand for no
        // row would light up when nothing is highlighted.
        const bool highlighted = !segment.free && segment.row >= 0 && segment.row == FHighlightedRow;
        if (segment.free) {
            painter.fillRect(box, base);
            painter.fillRect(box, QBrush(hatch, Qt::BDiagPattern));
        } else {
            painter.fillRect(box, highlighted ? colours.color(QPalette::Highlight) : used);
        }
        painter.setPen(border);
        // The outline runs one pixel past the box, onto the next one's left border, so neighbours
        // share one line.
        painter.drawRect(box);
        const QString label = ShownLabel(static_cast<int>(i));
        if (label.isEmpty())
            continue;
        painter.setPen(highlighted ? colours.color(QPalette::HighlightedText) : text);
        painter.drawText(box.adjusted(kLabelPadding, 0, -kLabelPadding, 0), Qt::AlignCenter, label);
    }
}

void TBlockMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, size());
}

bool TBlockMap::SavePicture(const QString& path) const
{
    return SaveWidgetPicture(
        *this, [this](QPainter& painter, const QSize& size) { Paint(painter, size); }, path);
}

bool TBlockMap::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = SegmentAt(help->pos());
        // The rectangle passed to showText makes the tip vanish once the mouse leaves the piece.
        if (index >= 0 && !FSegments[static_cast<std::size_t>(index)].toolTip.isEmpty())
            QToolTip::showText(
                help->globalPos(), FSegments[static_cast<std::size_t>(index)].toolTip, this, SegmentRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TBlockMap::mouseMoveEvent(QMouseEvent* event)
{
    const int index = SegmentAt(event->position().toPoint());
    // Compares pieces, not rows, so moving within one piece stays silent.
    if (index == FHoveredSegment)
        return;
    FHoveredSegment = index;
    const int row = index >= 0 ? FSegments[static_cast<std::size_t>(index)].row : -1;
    emit RowHovered(row);
}

void TBlockMap::leaveEvent(QEvent*)
{
    // Emits nothing itself, but lets the same piece report its row when the mouse comes back.
    FHoveredSegment = -1;
}
