/*
 * Checks the single conversions between level units, each called directly with plain doubles. A
 * result carries a value and a fault; Shown turns either into a text, so that results and failures
 * share one table. The first test covers everyday values and invalid input, and the others take
 * the limits: overflow, underflow, exact powers of ten and NaN. Where a table holds a null text,
 * the number is judged by another check in that test's loop.
 */
#include "core/catv/levelformulas.h"
#include "core/numbers/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kavlo;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Wraps the conversions that return a plain number because they cannot fail, such as mWToW and the
// shifts between dBV, dBmV and dBuV, so that they fit the same table. It also builds expected
// values for exact comparison.
constexpr TLevelNumber Exact(double value)
{
    return {value, lfNone};
}

// What a level field would show, or which failure it is.
std::string Shown(TLevelNumber level)
{
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // fault added later. The return after the switch is reached only by a value outside the
    // enumerators.
    switch (level.fault) {
    case lfNone:
        return FormatValue(level.value, TNumberSeparators{});
    case lfNotANumber:
        return "no real result";
    case lfOutOfRange:
        return "infinite";
    }
    return "unknown failure";
}

// The label in call is typed by hand and appears only in failure messages, so it must be changed
// along with the call beside it. The loops unpack the fields by position, which makes their order
// matter.
struct FormulaCase {
    const char* call;
    TLevelNumber result;
    const char* shown;
};

} // namespace

TEST(LevelFormulas, TableOfResultsAndFailures)
{
    // The logarithm of zero counts as infinite, that of a negative number as no real result. The
    // impedance shifts a level by its decibel ratio: from 75 to 50 ohms is 10 * log10(75 / 50) =
    // 1.760913, which is 108.750613 against 106.989700 one way and -48.750613 against -46.989700
    // the other.
    const FormulaCase cases[] = {
        {"mWTodBm(1)", mWTodBm(1), "0.000000"},
        {"mWTodBm(2)", mWTodBm(2), "3.010300"},
        {"mWTodBm(0.5)", mWTodBm(0.5), "-3.010300"},
        {"mWTodBm(0)", mWTodBm(0), "infinite"},
        {"mWTodBm(-1)", mWTodBm(-1), "no real result"},
        {"dBmTomW(30)", dBmTomW(30), "1000.000000"},
        {"dBmTomW(3)", dBmTomW(3), "1.995262"},
        {"dBmTomW(-3)", dBmTomW(-3), "0.501187"},
        {"mWTodBW(1)", mWTodBW(1), "-30.000000"},
        {"mWTodBW(2)", mWTodBW(2), "-26.989700"},
        {"mWTodBW(0)", mWTodBW(0), "infinite"},
        {"mWTodBW(-1)", mWTodBW(-1), "no real result"},
        {"dBWTomW(0)", dBWTomW(0), "1000.000000"},
        {"dBWTomW(-30)", dBWTomW(-30), "1.000000"},
        {"WTomW(0.25)", WTomW(0.25), "250.000000"},
        {"mWToW(1)", Exact(mWToW(1)), "0.001000"},
        {"VTodBuV(1)", VTodBuV(1), "120.000000"},
        {"VTodBuV(0.5)", VTodBuV(0.5), "113.979400"},
        {"VTodBuV(0)", VTodBuV(0), "infinite"},
        {"VTodBuV(-1)", VTodBuV(-1), "no real result"},
        {"AmplitudeTodB(0)", AmplitudeTodB(0), "infinite"},
        {"mVTodBuV(1)", mVTodBuV(1), "60.000000"},
        {"mVTodBuV(0)", mVTodBuV(0), "infinite"},
        {"uVTodBuV(2)", uVTodBuV(2), "6.020600"},
        {"uVTodBuV(-2)", uVTodBuV(-2), "no real result"},
        {"dBuVToV(100)", dBuVToV(100), "0.100000"},
        {"dBuVTomV(66)", dBuVTomV(66), "1.995262"},
        {"dBuVTouV(20)", dBuVTouV(20), "10.000000"},
        {"dBuVTouV(46)", dBuVTouV(46), "199.526231"},
        {"dBVTodBuV(0)", Exact(dBVTodBuV(0)), "120.000000"},
        {"dBuVTodBV(60)", Exact(dBuVTodBV(60)), "-60.000000"},
        {"dBmVTodBuV(0)", Exact(dBmVTodBuV(0)), "60.000000"},
        {"dBuVTodBmV(60)", Exact(dBuVTodBmV(60)), "0.000000"},
        {"dBmTodBuV(0, 75)", dBmTodBuV(0, 75), "108.750613"},
        {"dBmTodBuV(0, 50)", dBmTodBuV(0, 50), "106.989700"},
        {"dBmTodBuV(-30, 75)", dBmTodBuV(-30, 75), "78.750613"},
        {"dBmTodBuV(0, 0)", dBmTodBuV(0, 0), "infinite"},
        {"dBmTodBuV(0, -75)", dBmTodBuV(0, -75), "no real result"},
        {"dBuVTodBm(60, 75)", dBuVTodBm(60, 75), "-48.750613"},
        {"dBuVTodBm(60, 50)", dBuVTodBm(60, 50), "-46.989700"},
        {"dBuVTodBm(80, 75)", dBuVTodBm(80, 75), "-28.750613"},
        {"dBuVTodBm(60, 0)", dBuVTodBm(60, 0), "infinite"},
        // The square underflows to 0, and 0 / 0 is invalid.
        {"dBuVTodBm(-4000, 0)", dBuVTodBm(-4000, 0), "no real result"},
        {"dBuVTodBm(60, -75)", dBuVTodBm(60, -75), "no real result"},
        // The displayed 108.750613 handed to the voltage group.
        {"dBuVTomV(108.750613)", dBuVTomV(108.750613), "273.861290"},
        {"dBuVTouV(108.750613)", dBuVTouV(108.750613), "273861.290295"},
    };
    for (const auto& [call, result, shown] : cases)
        EXPECT_EQ(Shown(result), shown) << call;
}

TEST(LevelFormulas, OverflowFailsAtTheEdgeOfTheDoubleRange)
{
    // Pairs of calls sit on either side of the largest double, about 1.797e308. 6285 dBuV is
    // 10^((6285 - 120) / 20) = 10^308.25 V, about 1.778e308, and still fits; 6287 dBuV gives
    // 10^308.35 and fails. dBmTodBuV(5000, 75) fails although its result in decibels would be
    // small, because the power in between, 10^500 mW, is no double.
    const FormulaCase cases[] = {
        {"Pow10(308)", Pow10(308), nullptr},
        {"Pow10(309)", Pow10(309), "infinite"},
        {"dBuVToV(6285)", dBuVToV(6285), nullptr},
        {"dBuVToV(6287)", dBuVToV(6287), "infinite"},
        {"dBuVTomV(6200)", dBuVTomV(6200), nullptr},
        {"dBuVTouV(6200)", dBuVTouV(6200), "infinite"},
        {"dBmTomW(3080)", dBmTomW(3080), nullptr},
        {"dBmTomW(3090)", dBmTomW(3090), "infinite"},
        {"dBmTomW(3085.5)", dBmTomW(3085.5), "infinite"},
        {"dBWTomW(3060)", dBWTomW(3060), "infinite"},
        {"WTomW(1e306)", WTomW(1e306), "infinite"},
        {"VTomV(-1e306)", VTomV(-1e306), "infinite"},
        {"VTouV(1e303)", VTouV(1e303), "infinite"},
        {"dBmTodBuV(5000, 75)", dBmTodBuV(5000, 75), "infinite"},
        {"dBmTodBuV(3080, 1e300)", dBmTodBuV(3080, 1e300), "infinite"},
        {"dBuVTodBm(6200, 75)", dBuVTodBm(6200, 75), "infinite"},
        {"dBuVTodBm(3200, 75)", dBuVTodBm(3200, 75), "infinite"},
    };
    for (const auto& [call, result, shown] : cases) {
        // Without a text the case asks only for a finite number. isfinite is needed as well, since
        // IsNumber alone would let a NaN through.
        if (shown)
            EXPECT_EQ(Shown(result), shown) << call;
        else
            EXPECT_TRUE(result.IsNumber() && std::isfinite(result.value)) << call;
    }
}

TEST(LevelFormulas, UnderflowBecomesZeroExceptWhereTheLogarithmSeesIt)
{
    // A result too small for a double is a valid 0, not a failure, for whole exponents and for
    // broken ones such as -400.05.
    EXPECT_EQ(Pow10(-400), Exact(0.0));
    EXPECT_EQ(dBmTomW(-4000), Exact(0.0));
    EXPECT_EQ(dBmTomW(-50000), Exact(0.0));
    EXPECT_EQ(dBmTomW(-4000.5), Exact(0.0));
    EXPECT_EQ(dBuVToV(-7000), Exact(0.0));
    // 10^-320 lies below the normal doubles but is still a subnormal one, and must not be flushed
    // to 0.
    EXPECT_EQ(Pow10(-320), Exact(std::pow(10.0, -320)));
    // The power, then the voltage, becomes 0: its logarithm divides by zero.
    EXPECT_EQ(Shown(dBmTodBuV(-4000, 75)), "infinite");
    // In microvolts this is 10^-200, which a double still holds; it is the square, 10^-400, that
    // becomes 0.
    EXPECT_EQ(Shown(dBuVTodBm(-4000, 75)), "infinite");
}

TEST(LevelFormulas, WholePowersOfTenAreExact)
{
    // exp(x * ln 10) is only this close with ln 10 to 64 bits.
    for (int k = -6; k <= 20; ++k) {
        // Negative powers of ten have no exact double, so the reference is the one that reading
        // the decimal text gives. Building it by repeated multiplication would bring in rounding
        // errors of its own.
        const double exact = std::stod("1e" + std::to_string(k));
        EXPECT_EQ(Pow10(k), Exact(exact)) << k;
        EXPECT_EQ(dBmTomW(10.0 * k), Exact(exact)) << k;
    }
    EXPECT_EQ(dBmTomW(0), Exact(1.0));
    // -30 dBW is 0 dBm, so the exponent has to come out as exactly 0 for the result to be exactly
    // 1.
    EXPECT_EQ(dBWTomW(-30), Exact(1.0));
    EXPECT_EQ(dBmTomW(-30), Exact(0.001));
}

TEST(LevelFormulas, NaNPassesThroughWithoutFailing)
{
    // A NaN input comes back as a NaN marked lfNone, unlike an invalid operation on real numbers,
    // which fails. It also goes before other faults: dBuVTodBm(NaN, 0) is not reported as a
    // division by zero.
    const FormulaCase cases[] = {
        {"Pow10", Pow10(kNaN), nullptr},
        {"AmplitudeTodB", AmplitudeTodB(kNaN), nullptr},
        {"dBToAmplitude", dBToAmplitude(kNaN), nullptr},
        {"mWTodBm", mWTodBm(kNaN), nullptr},
        {"mWTodBW", mWTodBW(kNaN), nullptr},
        {"WTomW", WTomW(kNaN), nullptr},
        {"mWToW", Exact(mWToW(kNaN)), nullptr},
        {"dBmTomW", dBmTomW(kNaN), nullptr},
        {"dBuVTodBV", Exact(dBuVTodBV(kNaN)), nullptr},
        {"dBuVTodBmV", Exact(dBuVTodBmV(kNaN)), nullptr},
        {"VTodBuV", VTodBuV(kNaN), nullptr},
        {"mVTodBuV", mVTodBuV(kNaN), nullptr},
        {"uVTodBuV", uVTodBuV(kNaN), nullptr},
        {"dBuVToV", dBuVToV(kNaN), nullptr},
        {"dBuVTomV", dBuVTomV(kNaN), nullptr},
        {"dBuVTouV", dBuVTouV(kNaN), nullptr},
        {"dBmTodBuV(NaN, 75)", dBmTodBuV(kNaN, 75), nullptr},
        {"dBmTodBuV(0, NaN)", dBmTodBuV(0, kNaN), nullptr},
        {"dBuVTodBm(NaN, 75)", dBuVTodBm(kNaN, 75), nullptr},
        {"dBuVTodBm(NaN, 0)", dBuVTodBm(kNaN, 0), nullptr},
        {"dBuVTodBm(60, NaN)", dBuVTodBm(60, kNaN), nullptr},
    };
    for (const auto& [call, result, unused] : cases) {
        ASSERT_TRUE(result.IsNumber()) << call;
        EXPECT_EQ(Shown(result), "Nan") << call;
    }
}
