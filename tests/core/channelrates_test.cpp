/*
 * Checks the conversions between channel width, symbol rate, data rate and information rate, and
 * the list of constellations they take their bits per symbol from. The symbol rate is the width
 * divided by 1 + roll-off, the data rate is that times the bits per symbol, and the information
 * rate is 188 / 204 of the data rate; starting from another quantity runs the same chain
 * backwards. A conversion returns nothing unless its input and all its results are finite and
 * above zero. Six-decimal text is compared where rounding is acceptable, and doubles directly
 * where it is not.
 */
#include "core/catv/channelrates.h"
#include "core/catv/constellations.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace {

// Six decimals, as the page shows them.
std::string Six(double x)
{
    // The largest double has 309 digits before the point, so with sign, point and six decimals it
    // needs 317 characters and fits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    // to_chars writes no terminator, so the end comes from the returned pointer.
    return std::string(buffer, result.ptr);
}

int Bits(std::string_view constellation)
{
    // Names must match exactly here, unlike in ConstellationIndex, which ignores case, blanks and
    // hyphens.
    for (const auto& entry : kavlo::kConstellations)
        if (entry.name == constellation)
            return entry.bitsPerSymbol;
    // A fatal assertion cannot be used in a function that returns a value. The failure is recorded
    // and 0 returned, which marks the test as failed even if its own checks pass.
    ADD_FAILURE() << "no constellation " << constellation;
    return 0;
}

} // namespace

TEST(ChannelRates, FromChannelWidth)
{
    struct Case {
        double width;
        const char* constellation;
        const char* symbolRate;
        const char* dataRate;
        const char* infoRate;
    };
    // For 6 MHz and 256-QAM: 6 / 1.15 = 5.217391, times 8 bits is 41.739130, times 188 / 204 is
    // 38.465473. That equals 8 MHz with 64-QAM, as 6 * 8 = 8 * 6.
    const Case cases[] = {
        {8, "16-QAM", "6.956522", "27.826087", "25.643649"},
        {8, "64-QAM", "6.956522", "41.739130", "38.465473"},
        {8, "256-QAM", "6.956522", "55.652174", "51.287298"},
        {8, "4096-QAM", "6.956522", "83.478261", "76.930946"},
        {6, "256-QAM", "5.217391", "41.739130", "38.465473"},
        {7, "QPSK", "6.086957", "12.173913", "11.219096"},
        {16, "16-QAM", "13.913043", "55.652174", "51.287298"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " MHz " << c.constellation);
        const auto rates = kavlo::RatesFromChannelWidth(c.width, Bits(c.constellation));
        ASSERT_TRUE(rates.has_value());
        // The entered width must come back unchanged, not recomputed from the symbol rate, so it
        // is compared as a double.
        EXPECT_EQ(rates->channelWidth, c.width);
        EXPECT_EQ(Six(rates->symbolRate), c.symbolRate);
        EXPECT_EQ(Six(rates->dataRate), c.dataRate);
        EXPECT_EQ(Six(rates->infoRate), c.infoRate);
    }
}

TEST(ChannelRates, FromInfoRate)
{
    struct Case {
        double infoRate;
        const char* constellation;
        const char* width;
        const char* symbolRate;
        const char* dataRate;
    };
    // The first row in steps: 50 * 204 / 188 = 54.255319, divided by 8 bits is 6.781915, times
    // 1.15 is 7.799202.
    const Case cases[] = {
        {50, "256-QAM", "7.799202", "6.781915", "54.255319"},
        {100, "256-QAM", "15.598404", "13.563830", "108.510638"},
        {100, "1024-QAM", "12.478723", "10.851064", "108.510638"},
        {38.465473, "64-QAM", "8.000000", "6.956522", "41.739130"},
        // The width direction gives 13.913043 for 16 MHz: each direction
        // starts from its own six-decimal text.
        {51.287298, "16-QAM", "16.000000", "13.913044", "55.652174"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.infoRate << " Mbit/s " << c.constellation);
        const auto rates = kavlo::RatesFromInfoRate(c.infoRate, Bits(c.constellation));
        ASSERT_TRUE(rates.has_value());
        EXPECT_EQ(rates->infoRate, c.infoRate);
        EXPECT_EQ(Six(rates->channelWidth), c.width);
        EXPECT_EQ(Six(rates->symbolRate), c.symbolRate);
        EXPECT_EQ(Six(rates->dataRate), c.dataRate);
    }
}

TEST(ChannelRates, OverflowAndMissingConstellationGiveNoRates)
{
    // 1e308 MHz still fits with QPSK (data rate about 1.74e308) but not with
    // 16-QAM; an information rate near the top of the range overflows the
    // data rate it needs.
    EXPECT_TRUE(kavlo::RatesFromChannelWidth(1e308, Bits("QPSK")).has_value());
    // With 4 bits the data rate would be about 3.48e308, while the largest double is about
    // 1.80e308.
    EXPECT_FALSE(kavlo::RatesFromChannelWidth(1e308, Bits("16-QAM")).has_value());
    EXPECT_FALSE(kavlo::RatesFromChannelWidth(-1e308, Bits("16-QAM")).has_value());
    // The data rate needed is 1.6e308 * 204 / 188, about 1.74e308, which still fits; from 1.7e308
    // it would be about 1.84e308.
    EXPECT_TRUE(kavlo::RatesFromInfoRate(1.6e308, Bits("4096-QAM")).has_value());
    EXPECT_FALSE(kavlo::RatesFromInfoRate(1.7e308, Bits("4096-QAM")).has_value());

    // The list has the indexes 0 to 10, so -1 and 11 lie just outside it. What BitsPerSymbol
    // returns for them must make the conversions give nothing.
    EXPECT_FALSE(kavlo::RatesFromChannelWidth(8, kavlo::BitsPerSymbol(-1)).has_value());
    EXPECT_FALSE(kavlo::RatesFromInfoRate(8, kavlo::BitsPerSymbol(11)).has_value());
}

TEST(ChannelRates, NoChannelWithoutWidthOrRate)
{
    // Every direction needs a value above zero, and every rate it gives must
    // stay above zero: no negative or zero width, no rate that underflows.
    using Rates = std::optional<kavlo::TChannelRates> (*)(double, int, double);
    const struct {
        const char* what;
        Rates rates;
        double entered;
    } cases[] = {
        {"zero width", kavlo::RatesFromChannelWidth, 0},
        {"negative width", kavlo::RatesFromChannelWidth, -8},
        {"negative zero width", kavlo::RatesFromChannelWidth, -0.0},
        {"negative information rate", kavlo::RatesFromInfoRate, -50},
        {"zero symbol rate", kavlo::RatesFromSymbolRate, 0},
        {"negative data rate", kavlo::RatesFromDataRate, -41.4},
        {"data rate whose symbol rate underflows", kavlo::RatesFromDataRate, 5e-324},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.rates(c.entered, Bits("16-QAM"), kavlo::kDefaultRollOff).has_value()) << c.what;
}

TEST(Constellations, DefaultIsSixteenQam)
{
    EXPECT_EQ(kavlo::kConstellations[kavlo::kDefaultConstellation].name, "16-QAM");
    EXPECT_EQ(kavlo::BitsPerSymbol(kavlo::kDefaultConstellation), 4);
}

TEST(ChannelRates, RollOffSetsTheWidthPerSymbolRate)
{
    struct Case {
        double symbolRate;
        double rollOff;
        const char* width;
    };
    // The width is symbol rate * (1 + roll-off): 6.952 * 1.15 = 7.9948. Both ends of the range, 0
    // and 1, are valid and give one and two times the symbol rate.
    const Case cases[] = {
        {6.952, 0.15, "7.994800"}, {6.952, 0.13, "7.855760"}, {6.952, 0.0, "6.952000"}, {6.952, 1.0, "13.904000"},
        {5.056941, 0.18, "5.967190"}, {5.360537, 0.12, "6.003801"}, {5.12, 0.25, "6.400000"},
        {6.952, 0.2, "8.342400"}, // one of no standard's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbolRate << " Mbaud, roll-off " << c.rollOff);
        const auto rates = kavlo::RatesFromSymbolRate(c.symbolRate, Bits("16-QAM"), c.rollOff);
        ASSERT_TRUE(rates.has_value());
        EXPECT_EQ(Six(rates->channelWidth), c.width);
        // The roll-off must not touch the data rate, which is 4 bits times the symbol rate
        // whatever the width.
        EXPECT_EQ(Six(rates->dataRate), Six(4 * c.symbolRate));
        // The way back gives the same symbol rate.
        const auto back = kavlo::RatesFromChannelWidth(rates->channelWidth, Bits("16-QAM"), c.rollOff);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(Six(back->symbolRate), Six(c.symbolRate));
    }
    EXPECT_EQ(Six(kavlo::RatesFromSymbolRate(6.952, Bits("16-QAM"))->dataRate), "27.808000");
}

TEST(ChannelRates, DefaultRollOffKeepsTheFormerAnswersToTheBit)
{
    // The width factor was the 64-bit 1.15 before the roll-off could be chosen.
    for (const double value : {8.0, 6.0, 7.0, 16.0, 38.465473, 51.287298, 1e-300, 1.23456789e200}) {
        SCOPED_TRACE(value);
        const auto width = kavlo::RatesFromChannelWidth(value, 4, 0.15);
        // EXPECT_EQ on doubles tolerates no difference in the last bit. The division is done in
        // long double and rounded once; dividing by the double 1.15 could round differently where
        // long double is wider.
        EXPECT_EQ(width->symbolRate, static_cast<double>(value / 1.15L));
        const auto info = kavlo::RatesFromInfoRate(value, 8);
        // The inner cast rounds the data rate to double before the division by 8 bits, and the
        // outer one rounds the symbol rate. Leaving out a rounding step could change the last bit
        // of the width.
        const double symbolRate = static_cast<double>(static_cast<double>(value / (188.0L / 204.0L)) / 8.0L);
        EXPECT_EQ(info->channelWidth, static_cast<double>(symbolRate * 1.15L));
    }
    // The stored factor need not equal the sum 1 + roll-off worked out in double, so a few units
    // in the last place are allowed.
    for (const kavlo::TRollOff& common : kavlo::kCommonRollOffs)
        EXPECT_NEAR(static_cast<double>(common.widthFactor), 1 + common.rollOff, 1e-15) << common.use.defaultText;
}

TEST(ChannelRates, RollOffOutsideZeroToOneGivesNoRates)
{
    // The first two lie just outside the accepted ends. NaN would slip through a guard that only
    // rejects values below 0 or above 1.
    for (const double rollOff :
        {-0.01, 1.01, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(rollOff);
        EXPECT_FALSE(kavlo::RatesFromChannelWidth(8, 4, rollOff).has_value());
        EXPECT_FALSE(kavlo::RatesFromSymbolRate(8, 4, rollOff).has_value());
        EXPECT_FALSE(kavlo::RatesFromDataRate(8, 4, rollOff).has_value());
        EXPECT_FALSE(kavlo::RatesFromInfoRate(8, 4, rollOff).has_value());
    }
}

TEST(Constellations, NamesAreReadRegardlessOfCaseBlanksAndHyphens)
{
    // The result is the position in kConstellations, the same index that BitsPerSymbol takes. An
    // unknown or empty name gives no index, which keeps it apart from QPSK at 0.
    EXPECT_EQ(kavlo::ConstellationIndex("256-QAM"), 6);
    EXPECT_EQ(kavlo::ConstellationIndex("256qam"), 6);
    EXPECT_EQ(kavlo::ConstellationIndex("256 Qam"), 6);
    EXPECT_EQ(kavlo::ConstellationIndex("qpsk"), 0);
    EXPECT_EQ(kavlo::ConstellationIndex("8psk"), 1);
    EXPECT_EQ(kavlo::ConstellationIndex("8192-QAM"), std::nullopt);
    EXPECT_EQ(kavlo::ConstellationIndex(""), std::nullopt);
}
