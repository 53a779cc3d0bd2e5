/*
 * Holds the signal quality calculations to known check values and to properties that must hold at
 * the extremes. Error rates are computed from a constellation and an MER, then the inverse search
 * for the MER is checked by feeding its answer back into them. The full analysis joins these with
 * channel capacity, reports the first kind of input it refuses as a fault, and supplies the result
 * rows and the table of required MERs. The last test covers the sampled curve for a plot.
 */
#include "core/analysis/qualityanalysis.h"
#include "core/catv/errorcurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

using kavlo::TQualityAnalysis;
using kavlo::TQualityInput;

// A helper that returns a value cannot use a fatal assertion, so an unknown name is recorded as a
// failure and -1 is returned, an index that AnalyzeQuality refuses.
int Index(std::string_view name)
{
    const auto index = kavlo::ConstellationIndex(name);
    if (!index)
        ADD_FAILURE() << "no constellation " << name;
    return index.value_or(-1);
}

// A value at the significant digits of a check value.
std::string Significant(double x, int digits)
{
    char text[64];
    // The precision of %e counts digits after the point, so one is taken off for the digit before
    // it: 6 digits give 1.13151e-03.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
    return text;
}

std::string Decimals(double x, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

// The pointer leads into the rows passed in, so they must outlive it. A key that is not there
// gives null.
const kavlo::TRowValue* Value(const kavlo::TResultRows& rows, std::string_view key)
{
    for (const kavlo::TResultRow& row : rows)
        if (row.key == key)
            return &row.value;
    return nullptr;
}

} // namespace

TEST(SignalQuality, ErrorRatesOfTheCheckValues)
{
    struct Case {
        const char* constellation;
        double mer;
        const char* ser; // empty where no check value is given
        const char* ber;
    };
    // The bit rate is not simply the symbol rate divided by the bits. For 256-QAM, 8 times
    // 1.41479e-04 is 1.13183e-03, slightly above the symbol rate of 1.13151e-03, whereas for 8-PSK
    // a third of the symbol rate matches to all six digits.
    const Case cases[] = {
        {"256-QAM", 30, "1.13151e-03", "1.41479e-04"},
        {"64-QAM", 25, "1.82397e-04", "3.04009e-05"},
        {"QPSK", 10, "", "7.82701e-04"},
        {"1024-QAM", 35, "", "4.50445e-04"},
        {"8-PSK", 15, "2.33945e-03", "7.79817e-04"},
        {"32-QAM", 20, "3.73093e-03", "6.14278e-04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.constellation << " at " << c.mer << " dB");
        const auto rates = kavlo::ErrorRates(Index(c.constellation), c.mer);
        ASSERT_TRUE(rates.has_value());
        if (*c.ser) {
            EXPECT_EQ(Significant(rates->symbolErrorRate, 6), c.ser);
        }
        EXPECT_EQ(Significant(rates->bitErrorRate, 6), c.ber);
    }
    const TQualityAnalysis analysis = kavlo::AnalyzeQuality({Index("256-QAM"), 30, 6.0, 0.15, std::nullopt});
    ASSERT_EQ(analysis.fault, kavlo::qfNone);
    // 256-QAM carries 8 bits per symbol, so Eb/N0 is 30 - 10 log10(8) = 30 - 9.0309 dB.
    EXPECT_EQ(Decimals(analysis.ebN0Db, 6), "20.969100");
    ASSERT_TRUE(analysis.capacity.has_value());
    // 30 dB is a power ratio of 1000, so the capacity of 6 MHz is 6 * log2(1001).
    EXPECT_EQ(Decimals(analysis.capacity->shannonCapacity, 6), "59.803358");
    // The roll-off lowers the symbol rate to 6 / 1.15 = 5.217391 million per second, and each
    // symbol carries 8 bits.
    EXPECT_EQ(Decimals(analysis.capacity->dataRate, 6), "41.739130");
}

TEST(SignalQuality, RequiredMerOfTheCheckValues)
{
    struct Case {
        const char* constellation;
        double targetBer;
        const char* mer;
    };
    const Case cases[] = {
        {"64-QAM", 1e-8, "28.0578"},
        {"256-QAM", 1e-8, "34.0689"},
        {"1024-QAM", 1e-8, "40.0486"},
        {"QPSK", 1e-6, "13.5401"},
        {"16-QAM", 1e-6, "20.4223"},
        {"4096-QAM", 1e-6, "44.4600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.constellation << " for " << c.targetBer);
        const auto mer = kavlo::RequiredMer(Index(c.constellation), c.targetBer);
        ASSERT_TRUE(mer.has_value());
        EXPECT_EQ(Decimals(*mer, 4), c.mer);
    }
}

TEST(SignalQuality, RequiredMerGivesTheTargetBackWithinAMillionthOfADecibel)
{
    for (int index = 0; index < static_cast<int>(kavlo::kConstellations.size()); ++index)
        for (const double target : {0.2, 1e-2, 1e-4, 1e-9, 1e-30, 1e-300}) {
            SCOPED_TRACE(testing::Message()
                         << kavlo::kConstellations[static_cast<std::size_t>(index)].name << " for " << target);
            const auto mer = kavlo::RequiredMer(index, target);
            // A target at or above the rate with no signal is met at any MER, so there is no
            // required value to return. The 0.2 target takes this path for some constellations and
            // not for others.
            if (target >= kavlo::BitErrorRateWithoutSignal(index)) {
                EXPECT_FALSE(mer.has_value());
                continue;
            }
            ASSERT_TRUE(mer.has_value());
            // The bit error rate falls as MER rises, so the target must lie strictly between the
            // rates just below and just above the answer. This checks the search without needing a
            // reference value.
            EXPECT_GT(kavlo::ErrorRates(index, *mer - 1e-6)->bitErrorRate, target);
            EXPECT_LT(kavlo::ErrorRates(index, *mer + 1e-6)->bitErrorRate, target);
        }
}

TEST(SignalQuality, TinyRatesStayAboveZero)
{
    // QPSK at 35 dB: Q(56.2), about 1e-688, is beyond the doubles; at 27 dB,
    // Q(22.4) is about 2e-111 and must not cancel to 0 in the symbol rate.
    const auto small = kavlo::ErrorRates(Index("QPSK"), 27);
    EXPECT_GT(small->bitErrorRate, 1e-112);
    // QPSK has two bits per symbol, and either one being wrong spoils the symbol: 2p - p * p for a
    // bit rate of p. At this size the square vanishes and the ratio is 2.
    EXPECT_NEAR(small->symbolErrorRate / small->bitErrorRate, 2.0, 1e-15);
    const auto square = kavlo::ErrorRates(Index("4096-QAM"), 60);
    EXPECT_GT(square->symbolErrorRate, 0.0);
    EXPECT_GT(square->bitErrorRate, 1e-300);
    // The smallest positive double is about 4.9e-324, so here the rate underflows to exactly 0.
    EXPECT_EQ(kavlo::ErrorRates(Index("QPSK"), 35)->bitErrorRate, 0.0);
}

TEST(SignalQuality, RatesStayProbabilitiesWithLittleSignal)
{
    for (int index = 0; index < static_cast<int>(kavlo::kConstellations.size()); ++index)
        for (const double mer : {-30.0, -10.0, 0.0, 5.0}) {
            const auto rates = kavlo::ErrorRates(index, mer);
            EXPECT_LE(rates->symbolErrorRate, 1.0) << index << " at " << mer;
            // Guessing a bit is wrong half the time, which caps the bit rate at 0.5. A wrong
            // symbol has at least one wrong bit and at most all of them, so the bit rate cannot
            // pass the symbol rate either.
            EXPECT_LE(rates->bitErrorRate, 0.5) << index << " at " << mer;
            EXPECT_LE(rates->bitErrorRate, rates->symbolErrorRate) << index << " at " << mer;
        }
}

TEST(SignalQuality, ShannonCapacityKeepsItsPrecisionAtBothEnds)
{
    EXPECT_EQ(Decimals(kavlo::ShannonCapacity(6, 30), 6), "59.803358");
    // 0 dB means signal and noise are equal, so 1 MHz carries log2(1 + 1) = 1 Mbit/s.
    EXPECT_DOUBLE_EQ(kavlo::ShannonCapacity(1, 0), 1.0);
    // 10^400 is beyond the doubles, but its logarithm is not.
    EXPECT_DOUBLE_EQ(kavlo::ShannonCapacity(1, 4000), 400 * std::log2(10.0));
    // log2(1 + 1e-10) from 1 + 1e-10 in doubles would be 8e-8 off.
    EXPECT_NEAR(kavlo::ShannonCapacity(1, -100), 1e-10 / std::log(2.0), 1e-19);
}

TEST(SignalQuality, RefusesInputsThatAreNotPhysical)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        TQualityInput input;
        kavlo::TQualityFault fault;
    };
    // Fields are constellation index, MER, channel width, roll-off and target BER. Each row spoils
    // one of them, so the fault shows which check caught it. The width of 1e308 is finite, but
    // 1e308 / 1.15 * 8 exceeds the largest double, about 1.8e308. A bad roll-off is refused even
    // when no width is given.
    const Case cases[] = {
        {"no such item", {11, 30, std::nullopt, 0.15, std::nullopt}, kavlo::qfConstellation},
        {"negative item", {-1, 30, std::nullopt, 0.15, std::nullopt}, kavlo::qfConstellation},
        {"NaN MER", {6, kNaN, std::nullopt, 0.15, std::nullopt}, kavlo::qfMer},
        {"infinite MER", {6, kInf, std::nullopt, 0.15, std::nullopt}, kavlo::qfMer},
        {"zero width", {6, 30, 0.0, 0.15, std::nullopt}, kavlo::qfChannelWidth},
        {"negative width", {6, 30, -6.0, 0.15, std::nullopt}, kavlo::qfChannelWidth},
        {"infinite width", {6, 30, kInf, 0.15, std::nullopt}, kavlo::qfChannelWidth},
        {"overflowing data rate", {6, 30, 1e308, 0.15, std::nullopt}, kavlo::qfChannelWidth},
        {"roll-off below 0", {6, 30, 6.0, -0.1, std::nullopt}, kavlo::qfRollOff},
        {"roll-off above 1", {6, 30, std::nullopt, 1.5, std::nullopt}, kavlo::qfRollOff},
        {"NaN roll-off", {6, 30, 6.0, kNaN, std::nullopt}, kavlo::qfRollOff},
        {"target 0", {6, 30, std::nullopt, 0.15, 0.0}, kavlo::qfTargetBer},
        {"target 0.5", {6, 30, std::nullopt, 0.15, 0.5}, kavlo::qfTargetBer},
        {"negative target", {6, 30, std::nullopt, 0.15, -1e-6}, kavlo::qfTargetBer},
        {"NaN target", {6, 30, std::nullopt, 0.15, kNaN}, kavlo::qfTargetBer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TQualityAnalysis analysis = kavlo::AnalyzeQuality(c.input);
        EXPECT_EQ(analysis.fault, c.fault);
        // A refused analysis yields no rows at all, so no partial numbers reach the output.
        EXPECT_TRUE(kavlo::QualityRows(analysis, {}).empty());
        EXPECT_TRUE(kavlo::RequiredMerRows(analysis, {}).empty());
    }
    // A negative MER in dB is valid, being noise stronger than the signal, and a target just under
    // the refused 0.5 passes.
    EXPECT_EQ(kavlo::AnalyzeQuality({6, -5, std::nullopt, 0.15, 0.49}).fault, kavlo::qfNone);
}

TEST(SignalQuality, RowsHoldEveryOutputAndTheTable)
{
    // Both optional inputs are set, so all the optional rows appear. The order of the keys is
    // checked first because the lines below pick rows by position.
    const TQualityAnalysis analysis = kavlo::AnalyzeQuality({Index("256-QAM"), 30, 6.0, 0.15, 0.2});
    const kavlo::TNumberSeparators comma{",", "."};
    const kavlo::TResultRows rows = kavlo::QualityRows(analysis, comma);
    std::vector<std::string_view> keys;
    for (const kavlo::TResultRow& row : rows)
        keys.push_back(row.key);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"constellation", "bits_per_symbol", "mer_db", "ebn0_db", "ser",
                        "ber", "channel_width_mhz", "roll_off", "shannon_capacity_mbps", "data_rate_mbps",
                        "capacity_used_percent", "target_ber"}));
    EXPECT_EQ(rows[3].text, "20,969100");
    EXPECT_EQ(rows[5].text, "1,41479e-04");
    // The text is rounded and localized, but the value keeps the full double.
    EXPECT_EQ(std::get<double>(*Value(rows, "ber")), analysis.rates.bitErrorRate);

    // With no signal 512-QAM gives a BER of 0.21, 1024-QAM one of 0.19: for
    // 0.2 the one needs some MER, the other any.
    const std::vector<kavlo::TResultRows> table = kavlo::RequiredMerRows(analysis, comma);
    ASSERT_EQ(table.size(), kavlo::kConstellations.size());
    for (const kavlo::TResultRows& entry : table)
        ASSERT_EQ(entry.size(), 6u);
    EXPECT_EQ(table[6][0].text, "256-QAM");
    EXPECT_EQ(table[6][3].key, "mer_for_1e_8_db");
    // The same figure that RequiredMer gives for 256-QAM at 1e-8, now with a decimal comma.
    EXPECT_EQ(table[6][3].text.substr(0, 7), "34,0689");
    EXPECT_TRUE(std::holds_alternative<double>(table[7][5].value));
    // Where any MER will do there is no number to store, so the value is empty and only the text
    // speaks.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table[8][5].value));
    EXPECT_EQ(table[8][5].text, "any");

    const TQualityAnalysis plain = kavlo::AnalyzeQuality({Index("QPSK"), 10, std::nullopt, 0.15, std::nullopt});
    // Without a width the five rows from channel_width_mhz to capacity_used_percent drop out, and
    // without a target so does target_ber: 12 - 6 = 6. The table loses its target column in the
    // same way.
    EXPECT_EQ(kavlo::QualityRows(plain, {}).size(), 6u);
    EXPECT_EQ(kavlo::RequiredMerRows(plain, {})[0].size(), 5u);
}

TEST(SignalQuality, TheCurveForAPlotHoldsTheRatesAndEndsBelowItsBottom)
{
    const int qam256 = Index("256-QAM");
    // Samples from 0 to 50 dB in steps of 0.5, so point 60 lies at 30 dB. The last argument is the
    // bottom of the plot, where sampling may end early.
    const kavlo::TCurve curve = kavlo::BitErrorCurve(qam256, 0, 50, 0.5, 1e-12);
    ASSERT_GT(curve.size(), 2u);
    EXPECT_EQ(curve.front().x, 0);
    // 30 dB is a point of the grid and gives the check value.
    EXPECT_NEAR(curve[60].x, 30, 1e-12);
    // The check value has six digits, so it can be off by 5e-10; the tolerance leaves room for
    // that.
    EXPECT_NEAR(curve[60].y, 1.41479e-4, 1e-9);
    // One point below the bottom, so the line reaches it, and no more.
    EXPECT_LT(curve.back().y, 1e-12);
    EXPECT_GE(curve[curve.size() - 2].y, 1e-12);
    EXPECT_LT(curve.back().x, 50);
    for (std::size_t i = 1; i < curve.size(); ++i)
        EXPECT_LT(curve[i].y, curve[i - 1].y) << curve[i].x;
    EXPECT_TRUE(kavlo::BitErrorCurve(-1, 0, 50, 0.5, 1e-12).empty());
    // A step of 0 would never move along the axis, so it gives an empty curve, as do an unknown
    // constellation and a reversed range.
    EXPECT_TRUE(kavlo::BitErrorCurve(qam256, 0, 50, 0, 1e-12).empty());
    EXPECT_TRUE(kavlo::BitErrorCurve(qam256, 50, 0, 0.5, 1e-12).empty());
}
