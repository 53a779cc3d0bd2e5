#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

// One piece of the bar: where it starts and how much of the whole it takes,
// as fractions of the whole, so that a /64 in a /0 keeps its place.
struct TBlockMapSegment {
    long double start = 0;
    long double size = 0;
    QString label; // drawn inside, elided to fit; the tooltip shows it whole
    QString toolTip;
    bool free = false;
    int row = -1; // the row of the page's table it stands for; -1 for none
};

// A block drawn as one bar to scale: each used piece a labelled rectangle,
// each free one hatched, the piece of the highlighted row in the palette's
// highlight. A piece too small to see at scale still gets a few pixels.
class TBlockMap : public QWidget {
    Q_OBJECT

public:
    explicit TBlockMap(QWidget* parent = nullptr);

    // In address order; they cover the whole bar. None shows `emptyText`.
    void SetSegments(std::vector<TBlockMapSegment> segments, const QString& emptyText = {});
    const std::vector<TBlockMapSegment>& Segments() const { return FSegments; }

    void SetHighlightedRow(int row);
    int HighlightedRow() const { return FHighlightedRow; }

    // Where segment `index` is drawn at the widget's present size, and the
    // label shown in it (empty where nothing fits).
    QRect SegmentRect(int index) const;
    QString ShownLabel(int index) const;

    // The map as it shows now: SVG for a name ending ".svg", else PNG.
    // Answers whether the file was written.
    bool SavePicture(const QString& path) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The mouse moved onto the piece of `row` (-1 for a free piece or none).
    void RowHovered(int row);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Left and right edge of every segment inside `bar`.
    std::vector<std::pair<int, int>> Edges(const QRect& bar) const;
    QRect Bar(const QSize& size) const;
    int SegmentAt(const QPoint& point) const;
    void Paint(QPainter& painter, const QSize& size) const;

    std::vector<TBlockMapSegment> FSegments;
    QString FEmptyText;
    int FHighlightedRow = -1;
    int FHoveredSegment = -1;
};
