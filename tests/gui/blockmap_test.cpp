#include "gui/kit/blockmap.h"

#include "tests/gui/palettes.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace {

// The first check plan at scale, a tiny block among them, and a long name
// that cannot fit its rectangle.
std::vector<TBlockMapSegment> CheckPlan()
{
    const auto part = [](int start, int size) {
        return std::pair<long double, long double>(start / 256.0L, size / 256.0L);
    };
    std::vector<TBlockMapSegment> segments;
    const struct {
        int start;
        int size;
        const char* label;
        bool free;
        int row;
    } pieces[] = {
        {0, 128, "sales /25", false, 0},
        {128, 64, "operations and maintenance /26", false, 1},
        {192, 32, "lab /27", false, 2},
        {224, 4, "link /30", false, 3},
        {228, 4, "", true, -1},
        {232, 8, "", true, -1},
        {240, 16, "", true, -1},
    };
    for (const auto& piece : pieces) {
        const auto [start, size] = part(piece.start, piece.size);
        segments.push_back({start, size, piece.label, {}, piece.free, piece.row});
    }
    return segments;
}

TEST(BlockMap, ReadsInLightAndDarkPalettesAtNineAndTwelvePoints)
{
    const std::vector<TLook> looks = LightAndDarkLooks();
    const QString folder = QStringLiteral(KAVLO_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const TLook& look : looks) {
        SCOPED_TRACE(look.name);
        TBlockMap map;
        map.setPalette(look.palette);
        QFont font = map.font();
        font.setPointSize(look.points);
        map.setFont(font);
        map.SetSegments(CheckPlan());
        map.SetHighlightedRow(2);
        map.resize(425, map.sizeHint().height());
        const QImage shot = map.grab().toImage();
        EXPECT_TRUE(shot.save(folder + "/blockmap-" + look.name + ".png"));
        EXPECT_EQ(map.height(), map.sizeHint().height());
        EXPECT_GE(map.height(), map.fontMetrics().height());

        // A pixel of each piece just inside its top-left corner, away from
        // border and label.
        const auto fill = [&](int index) {
            const QRect box = map.SegmentRect(index);
            return shot.pixelColor(box.left() + 2, box.top() + 2);
        };
        const QColor used = fill(0);
        const QColor highlighted = fill(2);
        EXPECT_NE(used, map.palette().color(QPalette::Base)) << "a placed block looks like the background";
        EXPECT_NE(highlighted, used);
        EXPECT_EQ(fill(1), used);
        // Hatching: a free piece holds more than one colour, a placed one's
        // inside holds one colour beside its text.
        std::set<QRgb> freeColours;
        const QRect freeBox = map.SegmentRect(6);
        for (int x = freeBox.left() + 1; x < freeBox.right(); ++x)
            freeColours.insert(shot.pixel(x, freeBox.top() + 3));
        EXPECT_GT(freeColours.size(), 1u);
        EXPECT_EQ(freeColours.count(used.rgb()), 0u);

        // Every piece keeps a visible width, the four-address link included,
        // the pieces lie side by side, and no label is wider than its box.
        int right = 0;
        for (int index = 0; index < static_cast<int>(map.Segments().size()); ++index) {
            const QRect box = map.SegmentRect(index);
            EXPECT_GE(box.width(), 3) << index;
            EXPECT_EQ(box.left(), right) << index;
            right = box.left() + box.width();
            const QString label = map.ShownLabel(index);
            EXPECT_LE(map.fontMetrics().horizontalAdvance(label), box.width()) << index;
        }
        // Neighbours share a border; the last one's is the map's last column.
        EXPECT_EQ(right, map.width() - 1);
        EXPECT_EQ(map.ShownLabel(0), "sales /25");
        EXPECT_NE(map.ShownLabel(1), "operations and maintenance /26");
        // Text drawn inside the label's place: dark on light, light on dark.
        const QColor text = map.palette().color(QPalette::Text);
        bool textDrawn = false;
        const QRect salesBox = map.SegmentRect(0);
        for (int x = salesBox.left() + 4; x < salesBox.right() - 4 && !textDrawn; ++x)
            for (int y = salesBox.top() + 4; y < salesBox.bottom() - 4 && !textDrawn; ++y) {
                const QColor pixel = shot.pixelColor(x, y);
                textDrawn =
                    std::abs(pixel.lightness() - text.lightness()) < std::abs(used.lightness() - text.lightness()) / 2;
            }
        EXPECT_TRUE(textDrawn);
    }
}

TEST(BlockMap, APieceOfAHugeBlockKeepsItsPlace)
{
    // A /64 and a /49 of a /48: at scale the /64 is 2^-16 of the bar.
    TBlockMap map;
    map.resize(400, 40);
    const long double tiny = 1.0L / 65536;
    map.SetSegments(
        {{0, tiny, "C /64", {}, false, 0}, {tiny, 0.5L - tiny, "", {}, true, -1}, {0.5L, 0.5L, "", {}, true, -1}});
    EXPECT_EQ(map.SegmentRect(0).width(), 3);
    // The room the /64 borrows is taken from the others in proportion.
    EXPECT_NEAR(map.SegmentRect(2).left(), 200, 2);
    EXPECT_EQ(map.ShownLabel(0), "");
    // Nothing to show: the reason instead.
    map.SetSegments({}, "< invalid input >");
    EXPECT_EQ(map.SegmentRect(0), QRect());
}

} // namespace
