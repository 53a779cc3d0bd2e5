/*
 * Checks a page that gives error rates for a constellation at a given MER, the MER needed for
 * several target rates, and the channel's capacity. The results appear in fields, in a table with
 * one row per constellation and in a plot, and the tests require the three to agree. Numbers are
 * compared with check values at the digits those are written with, so the page may show more
 * digits or another exponent style. Optional inputs are emptied or spoiled one at a time to see
 * which outputs react.
 */
#include "gui/kit/plotview.h"
#include "gui/pages/kvcatvquality.h"
#include "tests/gui/linktoolpage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTreeWidget>

#include <cmath>

namespace {

class CATVQualityPage : public LinkToolPage<TfkvCATVQuality> {
protected:
    // Sets the index directly instead of using the keyboard. As in any helper, a failed ASSERT
    // here returns to the test, which then goes on with the old choice.
    void Choose(const char* constellation)
    {
        auto* list = FPage->findChild<QComboBox*>("edQualityConstellation");
        ASSERT_NE(list, nullptr);
        const int index = list->findText(constellation);
        ASSERT_GE(index, 0) << constellation;
        list->setCurrentIndex(index);
    }
    QTreeWidget* Table() { return FPage->findChild<QTreeWidget*>("lvORequiredMer"); }
    QString Cell(const char* constellation, int column)
    {
        // The match is exact and in the first column. A missing row gives "no row", so it cannot
        // be mistaken for an empty cell.
        const auto rows = Table()->findItems(constellation, Qt::MatchExactly, 0);
        return rows.isEmpty() ? QString("no row") : rows.front()->text(column);
    }
    TPlotView* Plot() { return FPage->findChild<TPlotView*>("wgOBerPlot"); }
};

// Whether a shown number rounds to a check value at the check value's digits
// ("1.13151e-3" to six significant digits, "34.0689" to four decimals).
testing::AssertionResult ShowsCheckValue(const QString& shown, const QString& expected)
{
    bool isNumber = false;
    const double value = shown.toDouble(&isNumber);
    if (!isNumber)
        return testing::AssertionFailure() << '"' << shown.toStdString() << "\" is no number";
    const double check = expected.toDouble();
    double half = 0;
    // The tolerance is half a unit of the last written digit. For "1.13151e-3" there are 6 digits
    // and the leading one stands at 10^-3, so half is 0.5 × 10^(-3 - 6 + 1) = 5e-9. This form
    // needs a positive check value: log10 has no value at zero, and a minus sign would count as a
    // digit.
    if (const int e = expected.indexOf('e'); e >= 0) {
        const int digits = expected.left(e).remove('.').size();
        half = 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(check))) - digits + 1);
    } else {
        // In plain form the digits after the point decide: "34.0689" has four, so half is 0.00005.
        // Without a point it is 0.5. A leading minus does no harm here, as only the places after
        // the point are counted.
        const int point = expected.indexOf('.');
        half = 0.5 * std::pow(10.0, point < 0 ? 0 : -(expected.size() - point - 1));
    }
    // The tiny factor keeps a value that lies right on the rounding limit from failing through
    // binary rounding.
    if (std::abs(value - check) <= half * (1 + 1e-9))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << shown.toStdString() << " is not " << expected.toStdString();
}

} // namespace

TEST_F(CATVQualityPage, ShowsTheCheckValuesOfTheRatesAndTheCapacity)
{
    // Eb/N0 is the MER less the bits per symbol in dB: 30 - 10 × log10(8) = 20.9691. For 8-PSK the
    // bit error rate is the symbol error rate over 3 bits. For 256-QAM it is not quite a plain
    // division: 1.13151e-3 / 8 is 1.41439e-4, not 1.41479e-4. The capacity is 6 × log2(1 + 1000) =
    // 59.803358 Mbit/s and does not depend on the constellation.
    const struct {
        const char* constellation;
        const char* mer;
        const char* output;
        const char* expected;
    } cases[] = {
        {"256-QAM", "30", "edOEbN0", "20.969100"},
        {"256-QAM", "30", "edOSymbolErrorRate", "1.13151e-3"},
        {"256-QAM", "30", "edOBitErrorRate", "1.41479e-4"},
        {"64-QAM", "25", "edOSymbolErrorRate", "1.82397e-4"},
        {"64-QAM", "25", "edOBitErrorRate", "3.04009e-5"},
        {"QPSK", "10", "edOBitErrorRate", "7.82701e-4"},
        {"1024-QAM", "35", "edOBitErrorRate", "4.50445e-4"},
        {"8-PSK", "15", "edOSymbolErrorRate", "2.33945e-3"},
        {"8-PSK", "15", "edOBitErrorRate", "7.79817e-4"},
        {"32-QAM", "20", "edOSymbolErrorRate", "3.73093e-3"},
        {"32-QAM", "20", "edOBitErrorRate", "6.14278e-4"},
        {"16-QAM", "30", "edOShannonCapacity", "59.803358"},
    };
    Type("edQualityWidth", "6");
    // The last case leaves 16-QAM chosen, and the data rate checked after the loop relies on that,
    // so new cases belong before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.constellation) + " at " + c.mer + " dB");
        Choose(c.constellation);
        Type("edMer", c.mer);
        EXPECT_TRUE(ShowsCheckValue(Text(c.output), c.expected)) << c.output;
    }
    // 16-QAM at 6 MHz and 0.15: 4 bits of 6 / 1.15 Mbaud.
    EXPECT_TRUE(ShowsCheckValue(Text("edODataRate"), "20.869565"));
}

TEST_F(CATVQualityPage, TheTableHoldsTheMerNeededForEachTarget)
{
    const struct {
        const char* constellation;
        int column; // 1e-4, 1e-6, 1e-8, 1e-9, then the typed target
        const char* expected;
    } cases[] = {
        {"64-QAM", 3, "28.0578"},
        {"256-QAM", 3, "34.0689"},
        {"1024-QAM", 3, "40.0486"},
        {"QPSK", 2, "13.5401"},
        {"16-QAM", 2, "20.4223"},
        {"4096-QAM", 2, "44.4600"},
        // The typed target's column, with 1e-8 typed.
        {"256-QAM", 5, "34.0689"},
    };
    // Typed before the loop because the last case reads the target column. It has to equal the
    // fixed 1e-8 column for the same constellation.
    Type("edTargetBer", "1e-8");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.constellation) + " column " + std::to_string(c.column));
        EXPECT_TRUE(ShowsCheckValue(Cell(c.constellation, c.column), c.expected));
    }
    // The chosen constellation's row is the current one.
    Choose("1024-QAM");
    EXPECT_EQ(Table()->currentItem()->text(0), "1024-QAM");
    // A target every MER reaches needs none.
    Type("edTargetBer", "0.3");
    EXPECT_EQ(Cell("4096-QAM", 5), "any");
    // QPSK's rate is Q(sqrt g): Q(0.52440) = 0.3 at g = 0.27500.
    EXPECT_TRUE(ShowsCheckValue(Cell("QPSK", 5), "-5.6067"));
}

TEST_F(CATVQualityPage, OptionalInputsLeftEmptyLeaveTheirOutputsEmpty)
{
    // These three outputs react as a group. An empty or bad MER also takes away the data rate, and
    // a bad roll-off also the capacity, although their formulas do not need those inputs.
    const char* const capacity[] = {"edOShannonCapacity", "edODataRate", "edOCapacityUsed"};
    // At start, from the defaults: 256-QAM at 30 dB in 6 MHz, 1e-6 as target.
    EXPECT_TRUE(ShowsCheckValue(Text("edOBitErrorRate"), "1.41479e-4"));
    EXPECT_TRUE(ShowsCheckValue(Text("edOShannonCapacity"), "59.803358"));
    EXPECT_FALSE(Cell("256-QAM", 5).isEmpty());

    struct Case {
        const char* input;
        const char* text;
        bool red;
        // An emptied input and a bad one are told apart: the first clears the outputs that wait
        // for it, the second marks them invalid.
        const char* capacityShows; // "" empty, "invalid", or "number"
        const char* targetColumnShows;
        bool ratesInvalid;
    };
    // A bad target is an exception to the invalid text: the field turns red but its table column
    // is just emptied, as if no target were given. 0.7 is refused as a target, while the table
    // test above accepts 0.3.
    const Case cases[] = {
        {"edQualityWidth", "", false, "", "number", false},
        {"edQualityWidth", "x", true, "invalid", "number", false},
        {"edQualityWidth", "-6", true, "invalid", "number", false},
        {"edQualityRollOff", "2", true, "invalid", "number", false},
        // An empty roll-off is the common 0.15.
        {"edQualityRollOff", "", false, "number", "number", false},
        {"edTargetBer", "", false, "number", "", false},
        {"edTargetBer", "0.7", true, "number", "", false},
        {"edTargetBer", "x", true, "number", "", false},
        // Without a MER nothing stands on it, but the table needs none.
        {"edMer", "", false, "", "number", false},
        {"edMer", "x", true, "invalid", "number", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " '" + c.text + "'");
        const QString before = Text(c.input);
        Type(c.input, c.text);
        EXPECT_EQ(IsRed(c.input), c.red);
        for (const char* output : capacity) {
            const QString shown = Text(output);
            const std::string expected = c.capacityShows;
            if (expected.empty())
                EXPECT_EQ(shown, "") << output;
            else if (expected == "invalid")
                EXPECT_EQ(shown, kInvalidInput) << output;
            else
                EXPECT_TRUE(shown.toDouble() > 0) << output << ' ' << shown.toStdString();
        }
        EXPECT_EQ(Text("edOBitErrorRate") == kInvalidInput, c.ratesInvalid);
        // Read after the new text is typed, so it is false only in the case that empties the MER.
        const bool merGiven = !Text("edMer").isEmpty();
        EXPECT_EQ(Text("edOBitErrorRate").isEmpty(), !merGiven);
        EXPECT_EQ(Cell("256-QAM", 5).isEmpty(), std::string(c.targetColumnShows).empty());
        // The columns with fixed targets depend on none of these inputs and must hold in each
        // case.
        EXPECT_TRUE(ShowsCheckValue(Cell("256-QAM", 2), "32.545476"));
        // The reading is marked only with a MER, the target only with one.
        int points = 0;
        // The reading is drawn as a point. Markers of any other kind are counted as levels, which
        // is where the target line goes.
        int levels = 0;
        for (const TPlotMarker& marker : Plot()->Markers())
            (marker.kind == TPlotMarkerKind::point ? points : levels) += 1;
        EXPECT_EQ(points, c.ratesInvalid || !merGiven ? 0 : 1);
        EXPECT_EQ(levels, std::string(c.targetColumnShows).empty() ? 0 : 1);
        Type(c.input, before);
        EXPECT_FALSE(IsRed(c.input));
        // Shows that restoring the text restores the outputs, so the next case again starts from
        // the defaults.
        EXPECT_TRUE(ShowsCheckValue(Text("edOShannonCapacity"), "59.803358"));
    }
}

TEST_F(CATVQualityPage, ThePlotHoldsACurveAConstellationAndMarksTheReading)
{
    Choose("64-QAM");
    Type("edMer", "25");
    Type("edTargetBer", "1e-8");
    TPlotView* plot = Plot();
    // The size is asserted first because the lines below index series 4 and would otherwise read
    // past the end.
    ASSERT_EQ(plot->Series().size(), 11u);
    EXPECT_EQ(plot->Series()[4].name, "64-QAM");
    EXPECT_EQ(plot->YAxis().scale, TPlotScale::logarithmic);
    // The order matters below: marker 0 is the reading with its MER as x, marker 1 the target with
    // its rate as y.
    ASSERT_EQ(plot->Markers().size(), 2u);
    EXPECT_EQ(plot->Markers()[0].x, 25);
    // Five decimals in exponent form give six significant digits, as many as the check value has.
    EXPECT_TRUE(ShowsCheckValue(QString::number(plot->Markers()[0].y, 'e', 5), "3.04009e-5"));
    EXPECT_EQ(plot->Markers()[1].y, 1e-8);
    // The highlight is an index into the series and has to follow the constellation chosen, here
    // 64-QAM at 4.
    EXPECT_EQ(plot->HighlightedSeries(), 4);
    // The reading lies on its constellation's curve: the curve's point at
    // 25 dB is the same rate.
    bool found = false;
    for (const kavlo::TCurvePoint& point : plot->Series()[4].points)
        if (point.x == 25) {
            found = true;
            // The values are compared for exact equality, so the curve and the reading have to
            // come from the same calculation, without rounding in between.
            EXPECT_EQ(point.y, plot->Markers()[0].y);
        }
    // Without this, a curve with no point at exactly 25 dB would let the loop pass without
    // comparing anything.
    EXPECT_TRUE(found);
}

TEST_F(CATVQualityPage, CopyResultsHoldsTheFieldsAndTheTable)
{
    FPage->show();
    // The shortcut belongs to the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FPage.get()));
    // The key is sent to an input field, so this also shows that the page's shortcut for copying
    // works while a field has the focus.
    Edit("edMer")->setFocus();
    QTest::keyClick(Edit("edMer"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    // Fields are copied with caption and unit as displayed, here from the defaults of 256-QAM at
    // 30 dB in 6 MHz. The exponent has two digits, unlike in the check values above.
    EXPECT_TRUE(copied.contains("Bit error rate: 1.41479e-04")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("Shannon capacity: 59.803358 Mbit/s")) << copied.toStdString();
    // Table columns are separated by tabs and rows by line breaks. The heading and column titles
    // must come directly before the rows.
    EXPECT_TRUE(copied.contains("MER needed for BER (dB)\nConstellation\t10⁻⁴\t10⁻⁶\t10⁻⁸\t10⁻⁹\tTarget\n"))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains("\n64-QAM\t24.")) << copied.toStdString();
}

TEST_F(CATVQualityPage, GermanCaptions)
{
    TfkvCATVQuality& page = GermanPage();
    EXPECT_EQ(Caption(page, "lbConstellation"), "&Konstellation");
    EXPECT_EQ(Caption(page, "lbUncoded"), "Uncodierte, theoretische Werte für weißes gaußsches Rauschen; ohne FEC.");
    // The axis titles are set on the plot and not on labels, so their translation is checked
    // separately.
    EXPECT_EQ(page.findChild<TPlotView*>("wgOBerPlot")->XAxis().title, "MER");
    EXPECT_EQ(page.findChild<TPlotView*>("wgOBerPlot")->YAxis().title, "Bitfehlerrate");
}
