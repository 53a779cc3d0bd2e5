// The plots of the Cable and Noise sheets: drawn from the core's curves,
// readable in a light and a dark palette at 9 and 12 pt.
#include "core/analysis/linkplots.h"
#include "gui/kit/plotview.h"
#include "gui/pages/kvcatvcable.h"
#include "gui/pages/kvcatvnoise.h"
#include "tests/gui/palettes.h"
#include "tests/gui/pixels.h"
#include "tests/gui/typing.h"

#include <QDir>
#include <QLocale>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// A sheet filled with a plant's example, its plot, and points the plot must
// draw: on a series (by index), or a marker in the text colour.
struct TSheetCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> fill;
    std::function<TPlotView*(QWidget&)> plot;
    // (x, y, series index or -1 for a marker)
    std::vector<std::tuple<double, double, int>> drawn;
};

void TypeInto(QWidget& page, const char* field, const QString& text)
{
    auto* edit = page.findChild<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr) << field;
    Retype(edit, text);
}

std::vector<TSheetCase> Sheets()
{
    return {
        {"cable",
            [] {
                auto page = std::make_unique<TfkvCATVCable>();
                for (const auto& [field, text] : {std::pair{"edFrequency1", "55"}, {"edAttenuation1", "5.25"},
                         {"edFrequency2", "1000"}, {"edAttenuation2", "20.5"}, {"edLength", "50"},
                         {"edTemperature", "35"}, {"edFrequencyLow", "54"}, {"edFrequencyHigh", "862"}})
                    TypeInto(*page, field, text);
                return std::unique_ptr<QWidget>(std::move(page));
            },
            [](QWidget& page) { return static_cast<TfkvCATVCable&>(page).Plot(); },
            // The law through both points at 20 degC, the warmer run above
            // it, and the two data-sheet points.
            {{500, 5.25 * std::pow(500 / 55.0, 0.469655), 0}, {55, 5.25, -1}, {1000, 20.5, -1}}},
        {"noise",
            [] {
                auto page = std::make_unique<TfkvCATVNoise>();
                page->findChild<QPlainTextEdit*>("edStages")->setPlainText("60\n58;56");
                TypeInto(*page, "edRepeats", "2");
                return std::unique_ptr<QWidget>(std::move(page));
            },
            [](QWidget& page) { return static_cast<TfkvCATVNoise&>(page).Plot(); },
            // Each stage's own C/N, the cascade after two stages, and the
            // whole cascade as a line.
            {{3, 56, 0}, {2, -10 * std::log10(1e-6 + std::pow(10.0, -5.8)), 1}, {5, 49.916741, -1}}},
    };
}

class LinkPlots : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(FSavedLocale); }
    QLocale FSavedLocale;
};

} // namespace

TEST_F(LinkPlots, SheetsDrawTheirCurvesInLightAndDarkPalettesAtNineAndTwelvePoints)
{
    const std::vector<TLook> looks = LightAndDarkLooks();
    const QString folder = QStringLiteral(KAVLO_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const TSheetCase& sheet : Sheets()) {
        const std::unique_ptr<QWidget> page = sheet.fill();
        TPlotView* plot = sheet.plot(*page);
        ASSERT_NE(plot, nullptr);
        // The plot is a window of its own, which the sheet's button opens.
        EXPECT_TRUE(plot->isWindow());
        EXPECT_FALSE(plot->accessibleName().isEmpty());
        auto* button = page->findChild<QToolButton*>();
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->accessibleName().isEmpty());
        button->click();
        EXPECT_TRUE(plot->isVisible());
        plot->close();
        for (const TLook& look : looks) {
            SCOPED_TRACE(std::string(sheet.name) + " " + look.name);
            plot->setPalette(look.palette);
            QFont font = plot->font();
            font.setPointSize(look.points);
            plot->setFont(font);
            plot->resize(plot->sizeHint());
            const QImage shot = plot->grab().toImage();
            EXPECT_TRUE(shot.save(folder + "/" + sheet.name + "-plot-" + look.name + ".png"));
            const QColor base = plot->palette().color(QPalette::Base);
            for (const auto& [x, y, series] : sheet.drawn) {
                const QColor colour = series >= 0 ? plot->SeriesColour(series) : plot->palette().color(QPalette::Text);
                EXPECT_TRUE(DrawnNear(shot, plot->Position(x, y), colour, base)) << x << ", " << y;
            }
            // Axes captioned with their units.
            EXPECT_FALSE(plot->XAxis().title.isEmpty());
            EXPECT_FALSE(plot->YAxis().unit.isEmpty());
        }
    }
}

TEST_F(LinkPlots, NothingToPlotLeavesThePlotEmpty)
{
    TfkvCATVCable cable;
    EXPECT_TRUE(cable.Plot()->Series().empty());
    TypeInto(cable, "edFrequency1", "55");
    TypeInto(cable, "edAttenuation1", "5.25");
    ASSERT_FALSE(cable.Plot()->Series().empty());
    // A second curve only where the run is warmer or colder than the data sheet.
    EXPECT_EQ(cable.Plot()->Series().size(), 1u);
    TypeInto(cable, "edAttenuation1", "x");
    EXPECT_TRUE(cable.Plot()->Series().empty());
    EXPECT_TRUE(cable.Plot()->Markers().empty());

    TfkvCATVNoise noise;
    EXPECT_TRUE(noise.Plot()->Series().empty());
}
