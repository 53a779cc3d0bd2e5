/*
 * Draws curves, markers, axes and a legend in a widget, and gives the same picture to the
 * clipboard and to files. The setters store their data and ask for a repaint; Layout works out the
 * geometry afresh from the size, font and stored data each time it is called. Paint takes that
 * geometry, maps values to pixels through Fraction and draws from the background up. Queries such
 * as PlotArea and Position use Layout at the present size, so they agree with the screen. Copying
 * and saving hand Paint to the picture helpers, so the focus ring, which paintEvent adds
 * afterwards, stays out of them.
 */
#include "gui/kit/plotview.h"

#include "core/i18n/placeholders.h"
#include "gui/kit/picturefile.h"
#include "gui/kit/plottexts.h"
#include "gui/kit/utf8text.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Hues that tell curves apart; each is made light or dark enough for the
// palette it is drawn on. Neighbours alternate solid and dashed lines too.
constexpr std::array<QRgb, 12> kHues{0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2, 0x7f7f7f,
    0xbcbd22, 0x17becf, 0x000080, 0xaa3377};
// The contrast against the base that a thin line needs to be seen.
constexpr double kLineContrast = 3.0;

QString Tr(const kavlo::Message& message)
{
    return ToQString(kavlo::Text(message));
}

QColor Blend(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Relative luminance, from 0 for black to 1 for white. The sRGB curve is undone first, because the
// three weights hold for linear light.
double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The WCAG contrast ratio, the same whichever colour comes first: 1 for equal luminance, 1.05 /
// 0.05 = 21 for black and white.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where a value lies along an axis, from 0 at its start to 1 at its end;
// NaN where the axis cannot show it.
double Fraction(const TPlotAxis& axis, double value)
{
    if (!std::isfinite(value))
        return std::nan("");
    if (axis.scale == TPlotScale::logarithmic) {
        if (value <= 0 || axis.from <= 0 || axis.to <= 0)
            return std::nan("");
        // On an axis from 1 to 1000 the value 10 lies at (1 - 0) / (3 - 0), a third of the way.
        return (std::log10(value) - std::log10(axis.from)) / (std::log10(axis.to) - std::log10(axis.from));
    }
    // Not clamped: on an axis from 0 to 10 the value 15 gives 1.5, so a curve leaves the plot at
    // its true slope and Paint's clip cuts it. Equal ends divide by zero, and the infinity or NaN
    // is caught by the isfinite tests in Paint.
    return (value - axis.from) / (axis.to - axis.from);
}

QString Superscript(int power)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text;
    for (const QChar c : QString::number(power))
        text += c == QLatin1Char('-') ? QStringLiteral("⁻") : QString(digits[c.digitValue()]);
    return text;
}

// Powers of ten from a thousandth to a thousand read as numbers, the rest
// as powers.
QString DecadeLabel(int power, const QLocale& locale)
{
    // A negative power needs as many decimals as its size: -2 is written with two, as 0.01, while
    // 2 needs none.
    if (power >= -3 && power <= 3)
        return locale.toString(std::pow(10.0, power), 'f', std::max(0, -power));
    return QStringLiteral("10") + Superscript(power);
}

// Ticks at least `spacing` pixels apart along `length` pixels: 1, 2 or 5
// times a power of ten on a linear axis, whole decades on a logarithmic one.
std::vector<TPlotTick> AxisTicks(const TPlotAxis& axis, int length, int spacing, const QLocale& locale)
{
    std::vector<TPlotTick> ticks;
    // How many ticks fit: 400 pixels at 60 apart give 6. It is at least 1, as both kinds of axis
    // divide by it.
    const int room = std::max(1, length / std::max(1, spacing));
    if (axis.scale == TPlotScale::logarithmic) {
        // Put as a negated test so that a NaN limit, for which comparisons are false, also ends
        // here.
        if (!(axis.from > 0 && axis.to > axis.from) || !std::isfinite(axis.to))
            return ticks;
        // The tolerance keeps a limit that is a decade but for rounding: an upper logarithm of
        // 2.9999999999 still counts as 3. An axis from 2 to 8 holds no decade, so low is 1, high
        // is 0 and no tick is made.
        const int low = static_cast<int>(std::ceil(std::log10(axis.from) - 1e-9));
        const int high = static_cast<int>(std::floor(std::log10(axis.to) + 1e-9));
        const int decades = high - low + 1;
        // Rounded up, so that the ticks fit: 12 decades with room for 5 give (12 + 4) / 5 = 3,
        // every third decade.
        const int every = std::max(1, (decades + room - 1) / room);
        // Ticks sit on multiples of `every`, not at a count from the lowest decade, so they stay
        // on the same powers when the axis limits move. Going down and inserting at the front
        // leaves them in rising order.
        for (int power = high; power >= low; --power)
            if (power % every == 0)
                ticks.insert(ticks.begin(), {std::pow(10.0, power), DecadeLabel(power, locale)});
        return ticks;
    }
    const double span = axis.to - axis.from;
    if (!(span > 0) || !std::isfinite(span))
        return ticks;
    // The step is the first of 1, 2, 5 or 10 times the magnitude that is no smaller than the raw
    // step. A span of 70 with room for 6 gives raw 11.67 and magnitude 10: 10 is too small, so the
    // step is 20.
    const double raw = span / room;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= raw * (1 - 1e-9)) {
            step = factor * magnitude;
            break;
        }
    // A step of 0.05 has the logarithm -1.3, whose floor of -2 gives two decimals; a step of 20
    // gives none. The tolerance keeps 0.1 at one decimal should its logarithm come out just below
    // -1.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    // Each value is a whole multiple of the step, so rounding errors do not add up along the axis.
    // The tolerances keep ticks that fall on the limits themselves.
    for (double n = std::ceil(axis.from / step - 1e-9); n * step <= axis.to + step * 1e-9; ++n) {
        // Rounding up from -0.5 gives n as negative zero, which also equals 0 and is replaced by
        // plain zero here.
        const double value = n == 0 ? 0.0 : n * step;
        ticks.push_back({value, locale.toString(value, 'f', decimals)});
    }
    return ticks;
}

// Flat caps end each dash at its own length; square ones would reach into the gaps.
QPen SeriesPen(const QColor& colour, int index, qreal width)
{
    return QPen(colour, width, index % 2 ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
}

int WidestLabel(const QFontMetrics& metrics, const std::vector<TPlotTick>& ticks)
{
    int widest = 0;
    for (const TPlotTick& tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(tick.label));
    return widest;
}

} // namespace

QLocale ShownLanguageLocale()
{
    return QLocale(Tr(kvplot::rs_number_locale));
}

// The measures that Layout hands to Paint and the queries, in widget coordinates. `pad`, `tick`
// and `line` follow the font's height, so the whole picture scales with it. With nothing to list,
// `legend` stays empty and `legendRows` is 0; Paint must test the former before it divides by the
// latter.
struct TPlotView::TGeometry {
    QRect plot;
    QRect legend;
    std::vector<TPlotTick> xTicks;
    std::vector<TPlotTick> yTicks;
    int pad = 0;
    int tick = 0;
    int line = 0;
    int legendRows = 0; // entries a column
    int legendColumn = 0; // the width of one
};

TPlotView::TPlotView(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The plot takes focus by click or Tab, which the copy shortcut needs: with widget scope it
    // works only while this plot has focus, so plots side by side do not compete for it.
    setFocusPolicy(Qt::StrongFocus);
    // Under this policy the actions added to the widget make up its context menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(Tr(kvplot::rs_copy_picture), this);
    copy->setObjectName(QStringLiteral("acCopyPicture"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { CopyPicture(); });
    addAction(copy);
    auto* save = new QAction(Tr(kvplot::rs_save_picture), this);
    save->setObjectName(QStringLiteral("acSavePicture"));
    connect(save, &QAction::triggered, this, [this] { AskToSavePicture(); });
    addAction(save);
}

void TPlotView::SetAxes(TPlotAxis x, TPlotAxis y)
{
    FX = std::move(x);
    FY = std::move(y);
    // sizeHint measures tick labels and legend through Layout, so a change to either must reach
    // the parent layout as well as the screen.
    updateGeometry();
    update();
}

void TPlotView::SetSeries(std::vector<TPlotSeries> series)
{
    FSeries = std::move(series);
    updateGeometry();
    update();
}

void TPlotView::SetMarkers(std::vector<TPlotMarker> markers)
{
    FMarkers = std::move(markers);
    updateGeometry();
    update();
}

void TPlotView::SetEmptyText(const QString& text)
{
    FEmptyText = text;
    update();
}

// An index outside the series, such as a negative one, highlights none. SetSeries leaves the index
// alone, so it then applies to the new list.
void TPlotView::SetHighlightedSeries(int index)
{
    if (index == FHighlighted)
        return;
    FHighlighted = index;
    update();
}

// Without the legend Paint writes the markers' names inside the plot, while the series' names are
// not drawn at all.
void TPlotView::SetLegendShown(bool shown)
{
    FLegendShown = shown;
    updateGeometry();
    update();
}

QString TPlotView::AxisCaption(const TPlotAxis& axis)
{
    // Both texts go in with a single call of arg, so a "%2" inside a title is not taken for a
    // placeholder.
    return axis.unit.isEmpty() ? axis.title : QStringLiteral("%1 (%2)").arg(axis.title, axis.unit);
}

// Settles the sizes in order of dependence: the legend's columns, the plot's height, the y ticks,
// whose labels set the left margin, and last the plot's width with the x ticks. It measures with
// the widget's font, so a painter on another device must be given that font before Paint is
// called.
TPlotView::TGeometry TPlotView::Layout(const QSize& size) const
{
    const QFontMetrics metrics(font());
    const QLocale locale = ShownLanguageLocale();
    TGeometry shape;
    shape.line = metrics.height();
    shape.pad = std::max(3, shape.line / 4);
    shape.tick = std::max(4, shape.line / 3);
    const int pad = shape.pad;

    int legendText = 0;
    int entries = 0;
    for (const TPlotSeries& series : FLegendShown ? FSeries : std::vector<TPlotSeries>{}) {
        legendText = std::max(legendText, metrics.horizontalAdvance(series.name));
        ++entries;
    }
    // Markers without a name take no row. Paint skips the same ones, and the two must agree or the
    // entries would not fit the rows counted here.
    for (const TPlotMarker& marker : FMarkers)
        if (FLegendShown && !marker.name.isEmpty()) {
            legendText = std::max(legendText, metrics.horizontalAdvance(marker.name));
            ++entries;
        }
    // Half a line above the plot makes room for a y label centred on a tick at its top edge.
    const int top = shape.line / 2 + pad;
    // A legend taller than the widget goes on in more columns.
    shape.legendRows = std::max(1, (size.height() - top - 3 * pad) / shape.line);
    const int columns = entries ? (entries + shape.legendRows - 1) / shape.legendRows : 0;
    // Evens out the columns: 15 entries with room for 6 rows need 3 columns, which then take (15 +
    // 2) / 3 = 5 rows each rather than 6, 6 and 3.
    shape.legendRows = columns ? (entries + columns - 1) / columns : 0;
    // The line sample is two lines' height wide, followed by the widest name and the padding. The
    // entry lambda in Paint divides a column the same way, so change both together.
    shape.legendColumn = 2 * shape.line + legendText + 2 * pad;
    const int legendWidth = columns ? columns * shape.legendColumn + pad : 0;

    // Below the plot come the tick marks, a line of labels and the axis caption; Paint places them
    // with the same sums.
    const int bottom = shape.tick + 3 * pad + 2 * shape.line;
    const int plotHeight = std::max(1, size.height() - top - bottom);
    shape.yTicks = AxisTicks(FY, plotHeight, 2 * shape.line, locale);
    // From the left: a pad, the turned caption, a pad, the labels, a pad and the tick marks.
    const int left = 3 * pad + shape.line + WidestLabel(metrics, shape.yTicks) + shape.tick;
    const int right = legendWidth ? legendWidth + 2 * pad : shape.line;
    const int plotWidth = std::max(1, size.width() - left - right);
    // Ticks once with a guess at their labels' width, then with the real one.
    const int guess = metrics.horizontalAdvance(QStringLiteral("000")) + shape.line;
    shape.xTicks = AxisTicks(FX, plotWidth, guess, locale);
    const int needed = WidestLabel(metrics, shape.xTicks) + shape.line;
    if (needed > guess)
        shape.xTicks = AxisTicks(FX, plotWidth, needed, locale);

    shape.plot = QRect(left, top, plotWidth, plotHeight);
    if (legendWidth)
        shape.legend = QRect(shape.plot.right() + 2 * pad, top, legendWidth, shape.legendRows * shape.line + 2 * pad);
    return shape;
}

QRect TPlotView::PlotArea() const
{
    return Layout(size()).plot;
}

QRect TPlotView::LegendArea() const
{
    return Layout(size()).legend;
}

std::vector<TPlotTick> TPlotView::XTicks() const
{
    return Layout(size()).xTicks;
}

std::vector<TPlotTick> TPlotView::YTicks() const
{
    return Layout(size()).yTicks;
}

// The same mapping as `at` in Paint. Pixels count downwards, hence the 1 minus: with the plot's
// top at 10, a height of 200 and an axis from 0 to 100, y = 25 lands at 10 + 200 * 0.75 = 160. A
// value the axis cannot show gives NaN.
QPointF TPlotView::Position(double x, double y) const
{
    const QRectF plot = PlotArea();
    return {plot.left() + Fraction(FX, x) * plot.width(), plot.top() + plot.height() * (1 - Fraction(FY, y))};
}

QColor TPlotView::SeriesColour(int index) const
{
    const QColor base = palette().color(QPalette::Base);
    const bool darkBase = base.lightness() < 128;
    // Indexes past the last hue start over, so series 12 has the hue of series 0.
    QColor colour(kHues[static_cast<std::size_t>(index) % kHues.size()]);
    // Each step goes 12 % of the remaining way to white or black, keeping some of the hue. The cap
    // ends the loop even if the contrast is never reached.
    for (int step = 0; step < 30 && Contrast(colour, base) < kLineContrast; ++step)
        colour = darkBase ? Blend(colour, Qt::white, 0.12) : Blend(colour, Qt::black, 0.12);
    return colour;
}

QPixmap TPlotView::SeriesSample(int index, const QSize& size) const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap sample(size * ratio);
    sample.setDevicePixelRatio(ratio);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen and width follow Paint's own formulas, so the sample looks like the curve when it is not
    // highlighted.
    painter.setPen(SeriesPen(SeriesColour(index), index, std::max(1.5, fontMetrics().height() / 9.0)));
    painter.drawLine(QPointF(1, size.height() / 2.0), QPointF(size.width() - 1, size.height() / 2.0));
    return sample;
}

// The order of drawing is the layering: background and grid, then curves, markers and their names
// clipped to the plot, then frame, ticks, captions and legend unclipped.
void TPlotView::Paint(QPainter& painter, const QSize& size) const
{
    const QPalette& colours = palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    const QColor windowText = colours.color(QPalette::WindowText);
    const QColor frame = Blend(base, text, 0.55);
    const QColor grid = Blend(base, text, 0.15);
    const TGeometry shape = Layout(size);
    const QRectF plot = shape.plot;
    const auto at = [&](double x, double y) {
        return QPointF(
            plot.left() + Fraction(FX, x) * plot.width(), plot.top() + plot.height() * (1 - Fraction(FY, y)));
    };
    const qreal lineWidth = std::max(1.5, shape.line / 9.0);

    painter.fillRect(QRect(QPoint(0, 0), size), colours.color(QPalette::Window));
    painter.fillRect(shape.plot, base);
    painter.setPen(QPen(grid, 1));
    for (const TPlotTick& tick : shape.xTicks) {
        // Moves the line to the middle of a pixel, 100.3 to 100.5, so that it falls on one column
        // and not between two. Only x is used here; FY.to just fills the other argument.
        const qreal x = std::round(at(tick.value, FY.to).x()) + 0.5;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (const TPlotTick& tick : shape.yTicks) {
        const qreal y = std::round(at(FX.from, tick.value).y()) + 0.5;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    const auto seriesPen = [&](int index) { return SeriesPen(SeriesColour(index), index, lineWidth); };
    const QPen markerLine(Blend(base, text, 0.8), lineWidth, Qt::DotLine, Qt::FlatCap);
    const qreal dot = std::max(3.0, shape.line / 3.5);
    // Leaves its own pen set, which is why each line marker sets `markerLine` again.
    const auto drawDot = [&](const QPointF& centre) {
        painter.setPen(QPen(base, 1.5));
        painter.setBrush(text);
        painter.drawEllipse(centre, dot, dot);
        painter.setBrush(Qt::NoBrush);
    };

    const QFontMetrics metrics(painter.font());
    painter.save();
    // Curves may run far past the axes' limits and are cut here. The restore after the names lifts
    // the clip, as tick marks and labels lie outside the plot.
    painter.setClipRect(shape.plot);
    painter.setRenderHint(QPainter::Antialiasing);
    if (FSeries.empty() && !FEmptyText.isEmpty()) {
        painter.setPen(text);
        painter.drawText(shape.plot, Qt::AlignCenter | Qt::TextWordWrap, FEmptyText);
    }
    // The highlighted series last, over the others.
    std::vector<std::size_t> order;
    // With three series and 1 highlighted the order is 0, 2, 1; colour and dashes still go by the
    // series' own index.
    for (std::size_t i = 0; i < FSeries.size(); ++i)
        if (static_cast<int>(i) != FHighlighted)
            order.push_back(i);
    if (FHighlighted >= 0 && static_cast<std::size_t>(FHighlighted) < FSeries.size())
        order.push_back(static_cast<std::size_t>(FHighlighted));
    for (const std::size_t i : order) {
        QPainterPath path;
        bool drawing = false;
        for (const kavlo::TCurvePoint& point : FSeries[i].points) {
            const QPointF position = at(point.x, point.y);
            // A point the axes cannot show, such as 0 on a logarithmic one, breaks the curve: the
            // next good point starts a new stretch, so no line bridges the gap.
            if (!std::isfinite(position.x()) || !std::isfinite(position.y())) {
                drawing = false;
                continue;
            }
            if (drawing)
                path.lineTo(position);
            else
                path.moveTo(position);
            drawing = true;
        }
        QPen pen = seriesPen(static_cast<int>(i));
        if (static_cast<int>(i) == FHighlighted)
            pen.setWidthF(2 * lineWidth);
        painter.strokePath(path, pen);
    }
    for (const TPlotMarker& marker : FMarkers) {
        const QPointF position = at(marker.x, marker.y);
        // A line needs only the coordinate it stands on, so the other may be one its axis cannot
        // show; a point needs both.
        switch (marker.kind) {
        case TPlotMarkerKind::horizontalLine:
            if (std::isfinite(position.y())) {
                painter.setPen(markerLine);
                painter.drawLine(QPointF(plot.left(), position.y()), QPointF(plot.right(), position.y()));
            }
            break;
        case TPlotMarkerKind::verticalLine:
            if (std::isfinite(position.x())) {
                painter.setPen(markerLine);
                painter.drawLine(QPointF(position.x(), plot.top()), QPointF(position.x(), plot.bottom()));
            }
            break;
        case TPlotMarkerKind::point:
            if (std::isfinite(position.x()) && std::isfinite(position.y()))
                drawDot(position);
            break;
        }
    }
    if (!FLegendShown) {
        // Each name just inside the plot: a level's above its line at the
        // right, a line's beside it at the top, a point's to its right.
        painter.setPen(text);
        for (const TPlotMarker& marker : FMarkers) {
            const QPointF position = at(marker.x, marker.y);
            const int width = metrics.horizontalAdvance(marker.name) + shape.pad;
            // Stays empty for a marker that cannot be shown. Only points get through the last
            // test: a line that failed its own has a coordinate that is not finite.
            QRectF place;
            if (marker.kind == TPlotMarkerKind::horizontalLine && std::isfinite(position.y()))
                place = QRectF(plot.right() - width - shape.pad, position.y() - shape.line, width, shape.line);
            else if (marker.kind == TPlotMarkerKind::verticalLine && std::isfinite(position.x()))
                place = QRectF(position.x() + shape.pad, plot.top() + shape.pad, width, shape.line);
            else if (std::isfinite(position.x()) && std::isfinite(position.y()))
                place = QRectF(position.x() + dot + shape.pad, position.y() - shape.line / 2.0, width, shape.line);
            if (place.isEmpty())
                continue;
            // Kept inside the frame, above the curves' ink.
            place.moveLeft(std::clamp(place.left(), plot.left() + shape.pad, plot.right() - width));
            place.moveTop(std::clamp(place.top(), plot.top(), plot.bottom() - shape.line));
            // Mostly opaque, so the name reads well while the curves behind it still show faintly.
            painter.fillRect(place, QColor(base.red(), base.green(), base.blue(), 200));
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, marker.name);
        }
    }
    painter.restore();

    painter.setPen(frame);
    // The outline reaches one pixel past the rectangle's right and bottom edges, so it is made one
    // smaller to stay on the plot area.
    painter.drawRect(shape.plot.adjusted(0, 0, -1, -1));
    painter.setPen(windowText);
    for (const TPlotTick& tick : shape.xTicks) {
        const qreal x = at(tick.value, FY.to).x();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + shape.tick));
        const int width = metrics.horizontalAdvance(tick.label);
        painter.drawText(QRectF(x - width / 2.0 - 1, plot.bottom() + shape.tick + shape.pad, width + 2, shape.line),
            Qt::AlignCenter, tick.label);
    }
    for (const TPlotTick& tick : shape.yTicks) {
        const qreal y = at(FX.from, tick.value).y();
        painter.drawLine(QPointF(plot.left() - shape.tick, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - shape.line / 2.0, plot.left() - shape.tick - shape.pad, shape.line),
            Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + shape.tick + 2 * shape.pad + shape.line, plot.width(), shape.line),
        Qt::AlignCenter, AxisCaption(FX));
    painter.save();
    // After the quarter turn x runs up the widget and y to the right, so a rectangle centred on x
    // = 0 spans the plot's height and is one line deep.
    painter.translate(shape.pad, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), shape.line), Qt::AlignCenter, AxisCaption(FY));
    painter.restore();

    if (shape.legend.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int swatch = 2 * shape.line;
    int row = 0;
    // Writes a name and returns the line on which the caller draws its sample. `row` runs on
    // through both loops below and fills column after column: with 5 rows, entry 7 counted from 0
    // goes to column 1, row 2. It changes the pen, so the sample's pen is set after the call.
    const auto entry = [&](const QString& name) {
        const int column = row / shape.legendRows;
        const QRectF place(shape.legend.left() + shape.pad + column * shape.legendColumn,
            shape.legend.top() + shape.pad + (row % shape.legendRows) * shape.line, shape.legendColumn - shape.pad,
            shape.line);
        ++row;
        painter.setPen(windowText);
        painter.drawText(place.adjusted(swatch + shape.pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
        return QLineF(place.left(), place.center().y(), place.left() + swatch - shape.pad, place.center().y());
    };
    for (std::size_t i = 0; i < FSeries.size(); ++i) {
        const QLineF sample = entry(FSeries[i].name);
        painter.setPen(seriesPen(static_cast<int>(i)));
        painter.drawLine(sample);
    }
    for (const TPlotMarker& marker : FMarkers) {
        if (marker.name.isEmpty())
            continue;
        const QLineF sample = entry(marker.name);
        if (marker.kind == TPlotMarkerKind::point) {
            drawDot(sample.center());
        } else {
            painter.setPen(markerLine);
            painter.drawLine(sample);
        }
    }
}

void TPlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, size());
    if (hasFocus()) {
        // Half of the 2-pixel pen falls on each side of the outline, so an inset of 1 keeps the
        // whole ring inside the widget.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TPlotView::changeEvent(QEvent* event)
{
    // The size hints are measured in the font, so the parent layout has to ask for them again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

QImage TPlotView::Picture() const
{
    return WidgetPicture(*this, [this](QPainter& painter, const QSize& size) { Paint(painter, size); });
}

void TPlotView::CopyPicture() const
{
    QGuiApplication::clipboard()->setImage(Picture());
}

bool TPlotView::SavePicture(const QString& path) const
{
    return SaveWidgetPicture(
        *this, [this](QPainter& painter, const QSize& size) { Paint(painter, size); }, path);
}

void TPlotView::AskToSavePicture()
{
    const QString path = ChoosePicturePath(this, Tr(kvplot::rs_save_picture), Tr(kvplot::rs_picture_types));
    // A cancelled dialog ends quietly; only a failed write brings up the message.
    if (path.isEmpty())
        return;
    if (!SavePicture(path))
        QMessageBox::warning(this, Tr(kvplot::rs_save_picture),
            ToQString(kavlo::WithArguments(kvplot::rs_picture_not_written, {ToUtf8(path)})));
}

QSize TPlotView::sizeHint() const
{
    // A plot area that reads well, with the axes' labels and the legend
    // around it: the legend's width depends on the language, so it is
    // measured rather than guessed. The layout settles in a pass or two.
    const QFontMetrics metrics(font());
    const QSize area(metrics.averageCharWidth() * 34, metrics.height() * 11);
    QSize size = area;
    for (int pass = 0; pass < 3; ++pass) {
        const QRect plot = Layout(size).plot;
        // Adds what the plot still lacks: 340 by 220 wanted and 260 by 150 found adds 80 by 70. A
        // taller plot may get more y ticks with wider labels, which narrow it again, and the next
        // pass makes up for that.
        size += QSize(std::max(0, area.width() - plot.width()), std::max(0, area.height() - plot.height()));
    }
    return size;
}

// Counted in characters and lines alone, without running Layout, so a long legend or wide labels
// do not raise the minimum.
QSize TPlotView::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 30, metrics.height() * 8};
}
