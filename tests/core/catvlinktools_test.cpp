/*
 * Checks cable loss, thermal noise, channel load and number list functions against expected
 * figures and against input they must refuse. The functions return optionals, and an empty one
 * stands for input outside their domain or a result that a double cannot hold. ExpectShown
 * compares figures as text: AsShown rounds a value to as many decimals as the expected text has,
 * and Get picks a field from a result without dereferencing an empty one. The tests share nothing
 * but constants, so they can run in any order.
 */
#include "core/catv/cableloss.h"
#include "core/catv/channelload.h"
#include "core/catv/thermalnoise.h"
#include "core/numbers/numberlist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using namespace kavlo;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares false with every number, so cases with it catch a guard written as a rejection,
// such as x < 0, which would let it pass.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value written with as many decimals as `expected` shows, so a check
// value compares to exactly its digits; no value is "none".
std::string AsShown(const std::optional<double>& value, const std::string& expected)
{
    // A missing value gets a text of its own, so a failed calculation is reported as "none"
    // against the expected digits and never dereferenced.
    if (!value)
        return "none";
    // The decimals are the characters after the point: "0.469655" has 8 characters with the point
    // at index 1, so 8 - 1 - 1 = 6, and "-44.0" gives 5 - 3 - 1 = 1. A text without a point asks
    // for a whole number.
    const std::size_t point = expected.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(expected.size() - point - 1);
    char text[64];
    // At most 63 characters and the terminator are written, so a huge value is cut short, not
    // written past the buffer. The decimal point follows the C locale, and the expected texts need
    // it to be a dot.
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

// The braces in the tests and the structured binding in ExpectShown rely on this member order. The
// expected text carries the precision as well as the digits, so adding a decimal to it makes the
// check stricter.
struct CheckValue {
    const char* what;
    std::optional<double> value;
    std::string shown;
};

void ExpectShown(const std::vector<CheckValue>& cases)
{
    // EXPECT_EQ does not end the test, so one wrong figure still leaves the later ones checked,
    // each named by its label.
    for (const auto& [what, value, shown] : cases)
        EXPECT_EQ(AsShown(value, shown), shown) << what;
}

template <typename T, typename Field>
std::optional<double> Get(const std::optional<T>& result, Field field)
{
    // The field is read only from a result that exists; an empty result stays empty and reaches
    // AsShown as "none". Both branches must yield the same optional type, hence the explicit
    // conversion.
    return result ? std::optional<double>(field(*result)) : std::nullopt;
}

// Frequency in MHz, then loss in dB per 100 m.
const TCablePoint k55MHz{55, 5.25};
const TCablePoint k1000MHz{1000, 20.5};

} // namespace

TEST(CableLoss, DataSheetPointsGiveLossesAndTilt)
{
    // Two points fix the law loss = c * f^n: n = ln(20.5 / 5.25) / ln(1000 / 55) = 1.3622 /
    // 2.9004, about 0.4697.
    const auto law = CableLaw(k55MHz, k1000MHz);
    ASSERT_TRUE(law);
    const auto at20 = CableTilt(*law, {50}, 54, 862);
    // A run is a length in metres, a temperature in degC and a change in percent per degree from
    // 20 degC. Here the factor is 1 + 0.002 * 20 = 1.04, so 9.56 dB becomes 9.94 and the tilt of
    // 6.96 dB becomes 7.24.
    const auto at40 = CableTilt(*law, {50, 40, 0.2}, 54, 862);
    // One point cannot fix the exponent, so the law takes 0.5: 5.25 * sqrt(862 / 55) = 20.78 dB
    // per 100 m.
    const auto single = CableLaw(k55MHz, std::nullopt);
    ASSERT_TRUE(single);
    // By hand: 100 m of a cable of 2 dB at 100 MHz and 4 dB at 400 MHz is
    // the square-root law; at 1600 MHz 8 dB, 25 m lose 2 dB there.
    const auto hand = CableLaw({100, 2}, TCablePoint{400, 4});
    ASSERT_TRUE(hand);
    const auto quarter = CableLossAt(*hand, {25}, 1600);
    // 5 % per degree at 30 degC: 1.5 times the loss.
    const auto warm = CableLossAt(*hand, {100, 30, 5}, 100);
    // Below 20 degC the loss falls.
    const auto cold = CableLossAt(*hand, {100, 0, 0.2}, 100);

    // The tilt is the loss at the high frequency less that at the low one, 9.56 - 2.60 = 6.96. For
    // the hand-made law n = ln 2 / ln 4 = 0.5 and c = 2 / sqrt(100) = 0.2.
    ExpectShown({
        {"n of 55/1000 MHz", law->n, "0.469655"},
        {"54 MHz over 50 m", Get(at20, [](auto& t) { return t.low.dB; }), "2.60"},
        {"862 MHz over 50 m", Get(at20, [](auto& t) { return t.high.dB; }), "9.56"},
        {"tilt 54-862 MHz", Get(at20, [](auto& t) { return t.dB; }), "6.96"},
        {"862 MHz at 40 degC", Get(at40, [](auto& t) { return t.high.dB; }), "9.94"},
        {"tilt at 40 degC", Get(at40, [](auto& t) { return t.dB; }), "7.24"},
        {"single point n", single->n, "0.5"},
        {"single point 862 MHz per 100 m", Get(CableLossAt(*single, {100}, 862), [](auto& l) { return l.dBPer100m; }),
            "20.78"},
        {"hand-made n", hand->n, "0.500000"},
        {"hand-made c", hand->c, "0.200000"},
        {"1600 MHz per 100 m", Get(quarter, [](auto& l) { return l.dBPer100m; }), "8.000000"},
        {"1600 MHz over 25 m", Get(quarter, [](auto& l) { return l.dB; }), "2.000000"},
        {"5 %/degC at 30 degC", Get(warm, [](auto& l) { return l.dB; }), "3.000000"},
        {"0.2 %/degC at 0 degC", Get(cold, [](auto& l) { return l.dB; }), "1.920000"},
    });
}

TEST(CableLoss, PointsOutsideTheLawHaveNone)
{
    struct Case {
        const char* what;
        TCablePoint first;
        std::optional<TCablePoint> second;
    };
    // Zero and negative values have no logarithm to fit, and two points at one frequency would
    // divide by ln 1 = 0. In the last case each value is a valid double, but 1e300 / 1e-300 is
    // not.
    const Case cases[] = {
        {"zero frequency", {0, 5}, std::nullopt},
        {"negative frequency", {-55, 5}, std::nullopt},
        {"zero attenuation", {55, 0}, std::nullopt},
        {"negative second attenuation", k55MHz, TCablePoint{1000, -20}},
        {"two points at one frequency", k55MHz, TCablePoint{55, 6}},
        {"infinite attenuation", {55, kInf}, std::nullopt},
        {"NaN frequency", k55MHz, TCablePoint{kNaN, 20}},
        {"ratio of attenuations beyond the double range", {1e-300, 1e-300}, TCablePoint{1e300, 1e300}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CableLaw(c.first, c.second)) << c.what;
}

TEST(CableLoss, RunsOutsideTheLawHaveNone)
{
    const auto law = CableLaw(k55MHz, k1000MHz);
    ASSERT_TRUE(law);
    struct Case {
        const char* what;
        TCableRun run;
        double frequency;
    };
    // The temperature factor is 1 + 0.002 * (T - 20): at -480 degC it is exactly 0, at -400 still
    // 0.16, and at -1000 it is negative. Absolute zero itself is refused too, so a check of the
    // factor alone would not be enough.
    const Case cases[] = {
        {"negative length", {-1}, 862},
        {"zero frequency", {50}, 0},
        {"NaN length", {kNaN}, 862},
        {"temperature that cancels the loss", {50, -480, 0.2}, 862},
        // Below absolute zero, even where the factor stays positive.
        {"temperature below absolute zero", {50, -400, 0.2}, 862},
        {"absolute zero", {50, -273.15, 0.2}, 862},
        {"temperature beyond it", {50, -1000, 0.2}, 862},
        {"infinite temperature", {50, kInf, 0.2}, 862},
        {"loss beyond the double range", {1e308}, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CableLossAt(*law, c.run, c.frequency)) << c.what;
    // A tilt needs both losses, so one bad frequency leaves it empty.
    EXPECT_FALSE(CableTilt(*law, {50}, 54, -862));

    // Zero length is a cable of no loss, and a lower "high" frequency a
    // negative tilt.
    const auto none = CableLossAt(*law, {0}, 862);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->dB, 0);
    const auto reversed = CableTilt(*law, {50}, 862, 54);
    ASSERT_TRUE(reversed);
    // The sign is part of the compared text, so a tilt returned as a magnitude would fail here.
    EXPECT_EQ(AsShown(reversed->dB, "-6.96"), "-6.96");
}

TEST(ThermalNoise, FloorAndCarrierToNoise)
{
    // The expected figures correspond to 4 MHz, 290 K and 75 ohm; a change to one of these
    // defaults changes the texts below.
    const auto floor = NoiseFloor(kDefaultNoiseBandwidth, kNoiseReferenceTemperature, kDefaultImpedance);
    ASSERT_TRUE(floor);
    // By hand: k * 290 K * 1 MHz is -113.98 dBm; at 50 ohm 0 dBm is 106.99 dBuV.
    const auto oneMHz = NoiseFloor(1, 290, 50);
    // 6 MHz at 300 K: 10 * log10(1.380649e-23 * 300 * 6e6 / 1e-3) = -106.05 dBm.
    const auto sixMHz = NoiseFloor(6, 300, 75);
    // At 75 ohm 0 dBm is 48.75 dBmV, so -107.95 dBm is -59.20 dBmV, and dBuV lies 60 higher. The
    // carrier to noise ratio is level - noise figure - floor: 10 - 8 + 59.20 = 61.20.
    ExpectShown({
        {"4 MHz dBm", floor->dBm, "-107.95"},
        {"4 MHz dBmV", floor->dBmV, "-59.20"},
        {"4 MHz dBuV", floor->dBuV, "0.80"},
        {"C/N of 10 dBmV, NF 8", CarrierToNoise(10, 8, *floor), "61.20"},
        {"C/N of 0 dBmV, no NF", CarrierToNoise(0, 0, *floor), "59.20"},
        {"1 MHz dBm", Get(oneMHz, [](auto& n) { return n.dBm; }), "-113.98"},
        {"1 MHz dBuV at 50 ohm", Get(oneMHz, [](auto& n) { return n.dBuV; }), "-6.99"},
        {"6 MHz at 300 K", Get(sixMHz, [](auto& n) { return n.dBm; }), "-106.05"},
    });
}

TEST(ThermalNoise, NoFloorOrRatioOutsideTheirDomain)
{
    struct Case {
        const char* what;
        double bandwidth, temperature, impedance;
    };
    const Case cases[] = {
        {"zero bandwidth", 0, 290, 75},
        {"negative bandwidth", -4, 290, 75},
        {"absolute zero", 4, 0, 75},
        {"zero impedance", 4, 290, 0},
        {"negative impedance", 4, 290, -75},
        {"NaN temperature", 4, kNaN, 75},
        {"infinite bandwidth", kInf, 290, 75},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(NoiseFloor(c.bandwidth, c.temperature, c.impedance)) << c.what;

    const auto floor = NoiseFloor(4, 290, 75);
    ASSERT_TRUE(floor);
    EXPECT_FALSE(CarrierToNoise(10, -1, *floor)) << "negative noise figure";
    EXPECT_FALSE(CarrierToNoise(kNaN, 8, *floor));
    // Here level less noise figure would be 3.4e308, above the largest double of about 1.8e308, so
    // the case is out of range on two counts.
    EXPECT_FALSE(CarrierToNoise(1.7e308, -1.7e308, *floor)) << "negative noise figure overflowing";
}

TEST(ThermalNoise, CascadeOfStages)
{
    const std::vector<double> fourAt60{60, 60, 60, 60};
    const std::vector<double> one60{60};
    // By hand: 50 and 60 dB are 1e-5 + 1e-6 = 1.1e-5, so 49.586 dB.
    const std::vector<double> mixed{50, 60};
    // Ratios below 0 dB are noise above the carrier.
    const std::vector<double> poor{-3, 0};
    // Stages add as noise powers, not as decibels: four equal ones cost 10 * log10(4) = 6.02 dB,
    // whether listed four times or repeated. For -3 and 0 dB the sum is 1.995 + 1 = 2.995, so
    // -4.76 dB.
    ExpectShown({
        {"four stages of 60 dB", CascadeCarrierToNoise(fourAt60), "53.98"},
        {"one stage of 60 dB four times", CascadeCarrierToNoise(one60, 4), "53.98"},
        {"a single stage", CascadeCarrierToNoise(one60), "60.000000"},
        {"50 and 60 dB", CascadeCarrierToNoise(mixed), "49.586"},
        {"-3 and 0 dB", CascadeCarrierToNoise(poor), "-4.76"},
        {"50 and 60 dB ten times", CascadeCarrierToNoise(mixed, 10), "39.586"},
    });

    struct Case {
        const char* what;
        std::vector<double> stages;
        double repeats;
    };
    // Repeats must be a whole number from 1 up. A stage of -4000 dB is a noise ratio of 1e400,
    // which overflows, and 4000 dB is 1e-400, which underflows to 0 and has no logarithm.
    const Case failures[] = {
        {"no stage", {}, 1},
        {"zero repeats", {60}, 0},
        {"a fraction of a repeat", {60}, 1.5},
        {"NaN stage", {60, kNaN}, 1},
        {"sum beyond the double range", {-4000}, 1},
        {"sum below the smallest number", {4000}, 1},
    };
    for (const auto& c : failures)
        EXPECT_FALSE(CascadeCarrierToNoise(c.stages, c.repeats)) << c.what;
}

TEST(ChannelLoad, TotalOfTiltedChannels)
{
    struct Case {
        const char* what;
        TChannelLoad load;
        std::string totaldBmV, totaldBm, highestdBmV;
    };
    // A load is a channel count, the lowest level and the tilt from first to last channel, spread
    // in equal steps. In the last case a step is about 1e-15 dB, so neighbouring powers have a
    // ratio of nearly 1, where a closed geometric sum would lose its digits to cancellation.
    const Case cases[] = {
        {"100 flat at 10 dBmV", {100, 10}, "30.000000", "-18.750613", "10.000000"},
        {"2 at 0 and 3 dBmV", {2, 0, 3}, "4.76", "-44.0", "3.000000"},
        {"a single channel ignores the tilt", {1, 10, 6}, "10.000000", "-38.750613", "10.000000"},
        // By hand: 3 channels of 0, 10, 20 dBmV are 1 + 10 + 100 = 111 units.
        {"3 channels rising 20 dB", {3, 0, 20}, "20.453230", "-28.297383", "20.000000"},
        {"a long load with a small tilt", {1000000, 0, 1e-9}, "60.000000", "11.249387", "0.000000"},
    };
    for (const auto& c : cases) {
        const auto power = LoadPower(c.load, kDefaultImpedance);
        ExpectShown({
            {c.what, Get(power, [](auto& p) { return p.totaldBmV; }), c.totaldBmV},
            {c.what, Get(power, [](auto& p) { return p.totaldBm; }), c.totaldBm},
            {c.what, Get(power, [](auto& p) { return p.highestdBmV; }), c.highestdBmV},
        });
    }
}

TEST(ChannelLoad, PerChannelFromTheTotal)
{
    // The total is shared equally: 30 - 10 * log10(100) = 10. The second total is rounded up from
    // 4.7712125, so the result is a tiny positive number and prints without a minus sign.
    ExpectShown({
        {"30 dBmV over 100", PerChannelLevel(30, 100), "10.000000"},
        {"4.771213 dBmV over 3", PerChannelLevel(4.771213, 3), "0.000000"},
        {"one channel", PerChannelLevel(12.5, 1), "12.500000"},
    });
    EXPECT_FALSE(PerChannelLevel(30, 0));
    EXPECT_FALSE(PerChannelLevel(30, 2.5));
    EXPECT_FALSE(PerChannelLevel(kNaN, 2));
}

TEST(ChannelLoad, LoadsOutsideTheirDomainHaveNoPower)
{
    struct Case {
        const char* what;
        TChannelLoad load;
        double impedance;
    };
    // In the last case the highest level, 1.7e308 + 1.7e308, already overflows although each input
    // is finite.
    const Case cases[] = {
        {"no channel", {0, 10}, 75},
        {"a fraction of a channel", {2.5, 10}, 75},
        {"NaN channels", {kNaN, 10}, 75},
        {"infinite channels", {kInf, 10}, 75},
        {"NaN level", {2, kNaN}, 75},
        {"infinite tilt", {2, 0, kInf}, 75},
        // A falling tilt would make the highest channel the lowest.
        {"negative tilt", {3, 0, -3}, 75},
        {"negative tilt of a single channel", {1, 0, -3}, 75},
        {"zero impedance", {2, 10}, 0},
        {"negative impedance", {2, 10}, -75},
        {"total beyond the double range", {2, 1.7e308, 1.7e308}, 75},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(LoadPower(c.load, c.impedance)) << c.what;
}

TEST(NumberList, SeparatorsAndBlanks)
{
    struct Case {
        const char* text;
        std::optional<std::vector<double>> numbers;
    };
    using List = std::vector<double>;
    // Semicolons and line ends both separate, and empty items between or after them are skipped,
    // but a list without a single number is refused. One bad item refuses the whole list. A blank
    // is no separator, and neither is a comma, so "60,5" does not turn into two numbers.
    const Case cases[] = {
        {"60;55;50", List{60, 55, 50}},
        {"60; 55 ;50;", List{60, 55, 50}},
        {"60\n55\r\n\n50\n", List{60, 55, 50}},
        {"60;55\n50", List{60, 55, 50}},
        {" -1.5e1 ", List{-15}},
        {"", std::nullopt},
        {" ; \n", std::nullopt},
        {"60;abc", std::nullopt},
        {"60,5", std::nullopt},
        {"60 55", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNumberList(c.text, TNumberSeparators{}), c.numbers) << '"' << c.text << '"';

    const TNumberSeparators german{",", "."};
    // The first separator is the decimal one. The parentheses around the list keep the macro from
    // splitting it at its comma.
    EXPECT_EQ(ReadNumberList("60,5;55", german), (List{60.5, 55}));
    EXPECT_EQ(ReadNumberList("60.5", german), std::nullopt);
}
