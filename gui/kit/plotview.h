#pragma once

#include "core/numbers/curvepoint.h"

#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

enum class TPlotScale { linear, logarithmic };

// One axis: its caption and unit, drawn as "MER (dB)", its scale and the
// range shown; a logarithmic range lies above 0.
struct TPlotAxis {
    QString title;
    QString unit;
    TPlotScale scale = TPlotScale::linear;
    double from = 0;
    double to = 1;
};

// A named curve, drawn as a line through its points in order. A point that
// is not finite, or not above 0 on a logarithmic axis, breaks the line.
struct TPlotSeries {
    QString name;
    kavlo::TCurve points;
};

enum class TPlotMarkerKind { point, horizontalLine, verticalLine };

// A reading (a point) or a level (a line across at y, or up at x), named in
// the legend.
struct TPlotMarker {
    TPlotMarkerKind kind = TPlotMarkerKind::point;
    double x = 0;
    double y = 0;
    QString name;
};

struct TPlotTick {
    double value;
    QString label;
};

// A plot of curves the core computed, drawn in the palette's colours and the
// widget's font: axes with ticks in the shown language's number format, a
// grid, the curves, the markers and a legend beside them. Its context menu
// and Ctrl+C copy the picture; it saves as PNG or SVG.
class TPlotView : public QWidget {
    Q_OBJECT

public:
    explicit TPlotView(QWidget* parent = nullptr);

    void SetAxes(TPlotAxis x, TPlotAxis y);
    void SetSeries(std::vector<TPlotSeries> series);
    void SetMarkers(std::vector<TPlotMarker> markers);
    // Shown in place of the curves while there are none.
    void SetEmptyText(const QString& text);
    // Without a legend, where a table beside the plot names the curves by
    // their samples, each marker's name is written beside it in the plot.
    void SetLegendShown(bool shown);
    // The series drawn wider and over the others (-1 for none): the one the
    // reading belongs to.
    void SetHighlightedSeries(int index);
    int HighlightedSeries() const { return FHighlighted; }

    const TPlotAxis& XAxis() const { return FX; }
    const TPlotAxis& YAxis() const { return FY; }
    const std::vector<TPlotSeries>& Series() const { return FSeries; }
    const std::vector<TPlotMarker>& Markers() const { return FMarkers; }

    // At the widget's present size and font.
    QRect PlotArea() const;
    QRect LegendArea() const;
    std::vector<TPlotTick> XTicks() const;
    std::vector<TPlotTick> YTicks() const;
    // Where a value falls in the widget.
    QPointF Position(double x, double y) const;
    // The colour series `index` is drawn in: its hue, made to stand out
    // against the palette's base.
    QColor SeriesColour(int index) const;
    // A short piece of series `index`'s line, as the legend draws it.
    QPixmap SeriesSample(int index, const QSize& size) const;
    // The caption of an axis as drawn.
    static QString AxisCaption(const TPlotAxis& axis);

    QImage Picture() const;
    void CopyPicture() const;
    // SVG for a name ending ".svg", else PNG; answers whether it was written.
    bool SavePicture(const QString& path) const;
    // Asks for a file and saves there, saying so when it cannot.
    void AskToSavePicture();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TGeometry;
    TGeometry Layout(const QSize& size) const;
    void Paint(QPainter& painter, const QSize& size) const;

    TPlotAxis FX;
    TPlotAxis FY;
    std::vector<TPlotSeries> FSeries;
    std::vector<TPlotMarker> FMarkers;
    QString FEmptyText;
    bool FLegendShown = true;
    int FHighlighted = -1;
};

// The locale of the shown language, for numbers drawn rather than typed.
QLocale ShownLanguageLocale();
