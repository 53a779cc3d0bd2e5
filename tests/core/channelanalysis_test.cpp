/*
 * Checks AnalyzeChannel, which takes the quantity entered, its value with a read status, and an
 * index into the constellation list, and returns the width and the three rates of a channel or
 * nothing. One test runs the whole list at one width; the other starts from the remaining
 * quantities and then tries unusable input. Results are compared as text of six decimals.
 */
#include "core/catv/channelanalysis.h"
#include "core/catv/constellations.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

using namespace kavlo;

namespace {

std::string Six(double x)
{
    // Default formatting options give the six decimals that the expected texts have.
    return FormatValue(x, {});
}

} // namespace

TEST(ChannelAnalysis, EveryConstellationAtEightMegahertz)
{
    // The rows follow the order of kConstellations, since the row number is passed on as the
    // index. With QPSK, 8 / 1.15 = 6.956522 is the symbol rate, times 2 bits is 13.913043, and
    // times 188 / 204 is 12.821824.
    const struct {
        const char* name;
        int bitsPerSymbol;
        const char* dataRate;
        const char* infoRate;
    } table[] = {
        {"QPSK", 2, "13.913043", "12.821824"},
        {"8-PSK", 3, "20.869565", "19.232737"},
        {"16-QAM", 4, "27.826087", "25.643649"},
        {"32-QAM", 5, "34.782609", "32.054561"},
        {"64-QAM", 6, "41.739130", "38.465473"},
        {"128-QAM", 7, "48.695652", "44.876385"},
        {"256-QAM", 8, "55.652174", "51.287298"},
        {"512-QAM", 9, "62.608696", "57.698210"},
        {"1024-QAM", 10, "69.565217", "64.109122"},
        {"2048-QAM", 11, "76.521739", "70.520034"},
        {"4096-QAM", 12, "83.478261", "76.930946"},
    };
    // This must be fatal and come before the loop, which indexes kConstellations by row. It also
    // makes a newly added constellation fail until it has a row here.
    ASSERT_EQ(std::size(table), kConstellations.size());
    for (int index = 0; index < static_cast<int>(std::size(table)); ++index) {
        const auto& row = table[index];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kConstellations[static_cast<std::size_t>(index)].name, row.name);
        EXPECT_EQ(BitsPerSymbol(index), row.bitsPerSymbol);
        const auto rates = AnalyzeChannel(rdFromChannelWidth, {8, lfNone}, index);
        ASSERT_TRUE(rates.has_value());
        EXPECT_EQ(Six(rates->symbolRate), "6.956522");
        EXPECT_EQ(Six(rates->dataRate), row.dataRate);
        EXPECT_EQ(Six(rates->infoRate), row.infoRate);
    }
}

TEST(ChannelAnalysis, BothDirectionsAndWhatGivesNoChannel)
{
    // Index 8 is 1024-QAM with 10 bits: 100 * 204 / 188 = 108.510638, divided by 10 is 10.851064,
    // and times 1.15 is 12.478723.
    const auto fromInfo = AnalyzeChannel(rdFromInfoRate, {100, lfNone}, 8);
    ASSERT_TRUE(fromInfo.has_value());
    EXPECT_EQ(Six(fromInfo->channelWidth), "12.478723");
    EXPECT_EQ(Six(fromInfo->symbolRate), "10.851064");
    EXPECT_EQ(Six(fromInfo->dataRate), "108.510638");

    // The command line also starts from the symbol or the data rate: either
    // gives back the channel that the width gave.
    const auto fromWidth = AnalyzeChannel(rdFromChannelWidth, {8, lfNone}, 8);
    ASSERT_TRUE(fromWidth.has_value());
    // The full doubles are entered, not their six-decimal texts, so no rounding of the text can
    // shift the width away from 8.000000.
    for (const auto& [direction, entered] :
        {std::pair{rdFromSymbolRate, fromWidth->symbolRate}, std::pair{rdFromDataRate, fromWidth->dataRate}}) {
        const auto rates = AnalyzeChannel(direction, {entered, lfNone}, 8);
        ASSERT_TRUE(rates.has_value());
        EXPECT_EQ(Six(rates->channelWidth), "8.000000");
        EXPECT_EQ(Six(rates->symbolRate), Six(fromWidth->symbolRate));
        EXPECT_EQ(Six(rates->dataRate), Six(fromWidth->dataRate));
        EXPECT_EQ(Six(rates->infoRate), Six(fromWidth->infoRate));
    }

    // The first two carry a failed read status. The NaN is marked as read without failure, so the
    // value has to be checked as well as the status.
    const TLevelNumber noChannel[] = {
        {0, lfNotANumber},
        {0, lfOutOfRange},
        {std::numeric_limits<double>::quiet_NaN(), lfNone},
    };
    for (const TLevelNumber& entered : noChannel) {
        EXPECT_FALSE(AnalyzeChannel(rdFromChannelWidth, entered, 2).has_value());
        EXPECT_FALSE(AnalyzeChannel(rdFromInfoRate, entered, 2).has_value());
        EXPECT_FALSE(AnalyzeChannel(rdFromSymbolRate, entered, 2).has_value());
    }
    // A list with nothing selected, and rates beyond the doubles.
    EXPECT_FALSE(AnalyzeChannel(rdFromChannelWidth, {8, lfNone}, -1).has_value());
    // With 16-QAM the data rate would be 1e308 / 1.15 * 4, about 3.5e308, above the largest
    // double.
    EXPECT_FALSE(AnalyzeChannel(rdFromChannelWidth, {1e308, lfNone}, 2).has_value());
}
