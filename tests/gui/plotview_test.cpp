#include "gui/kit/plotview.h"

#include "tests/gui/language.h"
#include "tests/gui/palettes.h"
#include "tests/gui/pixels.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two falling curves on a logarithmic rate axis, one of them reaching below
// the range shown, and 0 where a logarithmic axis has no place.
void ShowExample(TPlotView& plot)
{
    plot.SetAxes({"MER", "dB", TPlotScale::linear, 0, 50}, {"BER", "", TPlotScale::logarithmic, 1e-12, 1});
    kavlo::TCurve steep;
    kavlo::TCurve shallow;
    for (int mer = 0; mer <= 50; ++mer) {
        steep.push_back({double(mer), std::pow(10.0, -mer / 2.0)});
        shallow.push_back({double(mer), mer == 25 ? 0.0 : std::pow(10.0, -mer / 5.0)});
    }
    plot.SetSeries({{"QPSK", steep}, {"1024-QAM", shallow}});
    plot.SetMarkers(
        {{TPlotMarkerKind::point, 20, 1e-4, "Reading"}, {TPlotMarkerKind::horizontalLine, 0, 1e-6, "Target BER"}});
}

TEST(PlotView, ReadsInLightAndDarkPalettesAtNineAndTwelvePoints)
{
    const std::vector<TLook> looks = LightAndDarkLooks();
    const QString folder = QStringLiteral(KAVLO_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const TLook& look : looks) {
        SCOPED_TRACE(look.name);
        TPlotView plot;
        plot.setPalette(look.palette);
        QFont font = plot.font();
        font.setPointSize(look.points);
        plot.setFont(font);
        ShowExample(plot);
        plot.resize(plot.sizeHint());
        const QImage shot = plot.grab().toImage();
        EXPECT_TRUE(shot.save(folder + "/plotview-" + look.name + ".png"));

        const QFontMetrics metrics(plot.font());
        const QRect area = plot.PlotArea();
        const QRect legend = plot.LegendArea();
        // The axes' labels and captions, and the legend, lie inside the widget
        // and beside the curves, not over them.
        EXPECT_GE(area.left(), metrics.height() + metrics.horizontalAdvance(QStringLiteral("10⁻¹²")));
        EXPECT_LE(area.bottom() + 2 * metrics.height(), plot.height());
        EXPECT_TRUE(plot.rect().contains(legend));
        EXPECT_GT(legend.left(), area.right());
        EXPECT_GE(legend.height(), 4 * metrics.height());
        // Ticks far enough apart for their labels.
        const auto xTicks = plot.XTicks();
        ASSERT_GE(xTicks.size(), 3u);
        for (std::size_t i = 1; i < xTicks.size(); ++i)
            EXPECT_GT(plot.Position(xTicks[i].value, 1).x() - plot.Position(xTicks[i - 1].value, 1).x(),
                metrics.horizontalAdvance(xTicks[i].label));
        const auto yTicks = plot.YTicks();
        ASSERT_GE(yTicks.size(), 3u);
        EXPECT_EQ(yTicks.back().label, "1");
        for (std::size_t i = 1; i < yTicks.size(); ++i)
            EXPECT_GE(
                plot.Position(0, yTicks[i - 1].value).y() - plot.Position(0, yTicks[i].value).y(), metrics.height());

        // Each curve is drawn where its points lie, in a colour that stands
        // out against the base; the reading in the text colour.
        const QColor base = plot.palette().color(QPalette::Base);
        for (int index = 0; index < 2; ++index) {
            const QColor colour = plot.SeriesColour(index);
            EXPECT_GT(ColourDistance(colour, base), 150) << index;
        }
        EXPECT_TRUE(DrawnNear(shot, plot.Position(12, 1e-6), plot.SeriesColour(0), base));
        EXPECT_TRUE(DrawnNear(shot, plot.Position(40, 1e-8), plot.SeriesColour(1), base));
        EXPECT_TRUE(DrawnNear(shot, plot.Position(20, 1e-4), plot.palette().color(QPalette::Text), base));
        // The line breaks at the rate of 0, which the axis cannot show,
        // rather than join its neighbours across it.
        EXPECT_TRUE(DrawnNear(shot, plot.Position(23.5, std::pow(10.0, -4.7)), plot.SeriesColour(1), base));
        EXPECT_FALSE(DrawnNear(shot, plot.Position(25, 1e-5), plot.SeriesColour(1), base));
        // Nothing is drawn outside the plot's frame but text: the steep curve
        // goes below 1e-12 and stops at the frame.
        EXPECT_FALSE(DrawnNear(shot, QPointF(plot.Position(27, 1e-12).x(), area.bottom() + 3), plot.SeriesColour(0),
            plot.palette().color(QPalette::Window)));
    }
}

TEST(PlotView, TickLabelsTakeTheShownLanguagesNumbers)
{
    TPlotView plot;
    plot.resize(400, 300);
    const struct {
        const char* language;
        TPlotAxis axis;
        QStringList labels;
    } cases[] = {
        {"en", {"Length", "m", TPlotScale::linear, 0, 2.5}, {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"}},
        {"de", {"Length", "m", TPlotScale::linear, 0, 2.5}, {"0,0", "0,5", "1,0", "1,5", "2,0", "2,5"}},
        {"en", {"Loss", "dB", TPlotScale::linear, -20, 100}, {"-20", "0", "20", "40", "60", "80", "100"}},
        {"de", {"Frequency", "MHz", TPlotScale::logarithmic, 1, 1000}, {"1", "10", "100", "1.000"}},
        {"en", {"BER", "", TPlotScale::logarithmic, 1e-5, 0.01}, {"10⁻⁵", "10⁻⁴", "0.001", "0.01"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.axis.title.toStdString() + " in " + test.language);
        const TLanguage language(test.language);
        plot.SetAxes({"MER", "dB", TPlotScale::linear, 0, 50}, test.axis);
        QStringList labels;
        for (const TPlotTick& tick : plot.YTicks())
            labels << tick.label;
        EXPECT_EQ(labels, test.labels);
    }
    EXPECT_EQ(TPlotView::AxisCaption({"MER", "dB"}), "MER (dB)");
    EXPECT_EQ(TPlotView::AxisCaption({"BER", ""}), "BER");
}

TEST(PlotView, CopiesAndSavesItsPicture)
{
    TPlotView plot;
    ShowExample(plot);
    plot.resize(360, 240);
    plot.CopyPicture();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), plot.size() * plot.devicePixelRatioF());
    EXPECT_EQ(copied, plot.Picture());

    const QTemporaryDir folder;
    const QString png = folder.filePath("plot.png");
    const QString svg = folder.filePath("plot.svg");
    ASSERT_TRUE(plot.SavePicture(png));
    ASSERT_TRUE(plot.SavePicture(svg));
    EXPECT_EQ(QImage(png).size(), copied.size());
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray text = svgFile.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("1024-QAM"));
    EXPECT_FALSE(plot.SavePicture(folder.filePath("missing/plot.png")));
    EXPECT_FALSE(QFile::exists(folder.filePath("missing/plot.png")));

    // The context menu offers both, and Ctrl+C on the focused plot copies.
    QStringList offered;
    for (const QAction* action : plot.actions())
        offered << action->objectName();
    EXPECT_EQ(offered, QStringList({"acCopyPicture", "acSavePicture"}));
    EXPECT_EQ(plot.contextMenuPolicy(), Qt::ActionsContextMenu);
    QGuiApplication::clipboard()->clear();
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plot));
    plot.setFocus();
    QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), copied.size());
}

TEST(PlotView, WithoutALegendTheMarkersAreNamedInThePlot)
{
    TPlotView plot;
    ShowExample(plot);
    plot.resize(360, 240);
    const QRect withLegend = plot.PlotArea();
    plot.SetLegendShown(false);
    EXPECT_TRUE(plot.LegendArea().isEmpty());
    EXPECT_GT(plot.PlotArea().width(), withLegend.width());
    // The target's name stands above its line at the right: text-coloured
    // pixels just above the line, near the frame.
    const QImage shot = plot.grab().toImage();
    const QPointF line = plot.Position(50, 1e-6);
    const QColor text = plot.palette().color(QPalette::Text);
    const QColor base = plot.palette().color(QPalette::Base);
    bool named = false;
    for (int x = int(line.x()) - 40; x < int(line.x()) && !named; ++x)
        for (int y = int(line.y()) - plot.fontMetrics().height(); y < int(line.y()) - 1 && !named; ++y)
            named = ColourDistance(shot.pixelColor(x, y), text) < ColourDistance(base, text) / 3;
    EXPECT_TRUE(named);
}

} // namespace
