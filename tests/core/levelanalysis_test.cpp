/*
 * Enters one level in one unit and compares what every other unit then shows, as text with six
 * decimals. The tables pass typed texts through ReadLevelNumber, so a bad text reaches the
 * analysis as a failed level and not as a zero. Power and voltage levels are two groups joined by
 * an impedance: a value crosses from one to the other rounded as displayed, and the later tests
 * check that crossing, the rounding and the reading by themselves. A case names the fields it
 * cares about, and ExpectLevels looks up just those.
 */
#include "core/catv/levelanalysis.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace kavlo;

namespace {

// Stands for either failure, so these tables do not tell lfNotANumber from lfOutOfRange. It also
// differs from the "Nan" that FormatValue writes for a NaN value.
constexpr const char* kNoNumber = "<no number>";

// Indexed by the unit's enum value, here and in the trace messages. The order has to follow
// TPowerUnit, or a case would be checked against a neighbouring unit's field.
const char* const kPowerNames[] = {"mW", "W", "dBm", "dBW"};
const char* const kVoltageNames[] = {"dBV", "dBmV", "dBuV", "V", "mV", "uV"};

std::string Shown(const TLevelNumber& level)
{
    return level.IsNumber() ? FormatValue(level.value, {}) : kNoNumber;
}

TLevelNumber Read(const char* text)
{
    return ReadLevelNumber(text, {});
}

using Expected = std::map<std::string, std::string>;

// Checks the named fields only; the rest of a case's fields are its neighbours'.
void ExpectLevels(const TLevelAnalysis& analysis, const Expected& expected)
{
    // All fields are turned into text first, keyed by name, so that a case can list its
    // expectations in any order.
    std::map<std::string, std::string> shown;
    for (int unit = 0; unit < kPowerUnitCount; ++unit)
        shown[kPowerNames[unit]] = Shown(analysis.power[static_cast<std::size_t>(unit)]);
    for (int unit = 0; unit < kVoltageUnitCount; ++unit)
        shown[kVoltageNames[unit]] = Shown(analysis.voltage[static_cast<std::size_t>(unit)]);
    // at() throws on a name that is not in the map, so a misspelt field stops the test, where
    // operator[] would quietly insert an empty text.
    for (const auto& [field, text] : expected)
        EXPECT_EQ(shown.at(field), text) << field;
}

// Gives all the listed fields the same text and adds them to more. emplace keeps an entry that is
// already there, so a text set in more wins. Calls nest: the inner one fills the power group, and
// the outer one adds the voltage group to its result.
Expected Each(std::initializer_list<const char*> fields, const char* text, Expected more = {})
{
    for (const char* field : fields)
        more.emplace(field, text);
    return more;
}

const std::initializer_list<const char*> kPowerGroup = {"mW", "W", "dBm", "dBW"};
const std::initializer_list<const char*> kVoltageGroup = {"dBV", "dBmV", "dBuV", "V", "mV", "uV"};

} // namespace

TEST(LevelAnalysis, APowerLevelInEveryUnit)
{
    struct Case {
        TPowerUnit unit;
        const char* typed;
        const char* impedance;
        Expected expected;
    };
    // For 0.25 W the table wants 250 mW, 10 * log10(250) = 23.979400 dBm and, 30 lower, -6.020600
    // dBW. 1e307 W is itself a valid double, but 1e310 mW is not, so every field fails.
    const Case cases[] = {
        // The voltage group comes from the displayed 108.750613: 273.861290, not 273.861279.
        {puMilliwatt, "1", "75",
            {{"W", "0.001000"}, {"dBm", "0.000000"}, {"dBW", "-30.000000"}, {"dBuV", "108.750613"},
                {"dBmV", "48.750613"}, {"dBV", "-11.249387"}, {"V", "0.273861"}, {"mV", "273.861290"},
                {"uV", "273861.290295"}}},
        {pudBm, "30", "75",
            {{"mW", "1000.000000"}, {"W", "1.000000"}, {"dBW", "0.000000"}, {"dBuV", "138.750613"}, {"V", "8.660254"}}},
        {pudBW, "0", "75", {{"mW", "1000.000000"}, {"dBm", "30.000000"}, {"dBuV", "138.750613"}}},
        {puWatt, "0.25", "75", {{"mW", "250.000000"}, {"dBm", "23.979400"}, {"dBW", "-6.020600"}}},
        // A level is one only in every unit: no power without decibels (zero
        // or negative), none beyond the doubles in any unit, and none that
        // the other group cannot show through a usable impedance. The entered
        // field itself then holds no number, and nothing is handed over.
        {puMilliwatt, "0", "75", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {puMilliwatt, "-1", "75", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {puWatt, "-0.25", "75", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {puMilliwatt, "1e400", "75", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {puWatt, "1e307", "75", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {pudBm, "5000", "75", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        // The power underflows to 0 mW, which has no dBW.
        {pudBm, "-4000", "75", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {pudBm, "3000", "1e300", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {puMilliwatt, "abc", "75", Each(kVoltageGroup, kNoNumber, {{"W", kNoNumber}, {"dBW", kNoNumber}})},
        // An impedance that is no number, or none to divide by, hands nothing over.
        {puMilliwatt, "1", "", Each(kVoltageGroup, kNoNumber, {{"dBm", "0.000000"}})},
        {puMilliwatt, "1", "0", Each(kVoltageGroup, kNoNumber, {{"dBm", "0.000000"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + kPowerNames[c.unit] + " at " + c.impedance);
        const TLevelAnalysis analysis = AnalyzePowerLevel(c.unit, Read(c.typed), Read(c.impedance));
        // The entered field must keep the typed value itself, not one converted there and back,
        // hence the comparison of numbers instead of texts. A refused level is left out: "0" reads
        // as a valid number, yet its field then holds a failure.
        if (analysis.power[c.unit].IsNumber()) {
            EXPECT_EQ(analysis.power[c.unit], Read(c.typed));
        }
        ExpectLevels(analysis, c.expected);
    }
}

TEST(LevelAnalysis, AVoltageLevelInEveryUnit)
{
    struct Case {
        TVoltageUnit unit;
        const char* typed;
        Expected expected;
    };
    // 60 dBuV is 1 mV, and across 75 ohms that is 0.000001 / 75 W, or 0.000013 mW and -48.750613
    // dBm. The watts show 0.000000 only through rounding and still count as a number. 3300 dBuV is
    // 10^159 V, which fits a double, but its square does not.
    const Case cases[] = {
        {vudBuV, "60",
            {{"dBmV", "0.000000"}, {"dBV", "-60.000000"}, {"V", "0.001000"}, {"mV", "1.000000"}, {"uV", "1000.000000"},
                {"dBm", "-48.750613"}, {"mW", "0.000013"}, {"W", "0.000000"}, {"dBW", "-78.750613"}}},
        {vuMicrovolt, "2", {{"dBuV", "6.020600"}, {"mV", "0.002000"}, {"V", "0.000002"}}},
        {vuMillivolt, "1", {{"dBuV", "60.000000"}, {"uV", "1000.000000"}, {"dBm", "-48.750613"}}},
        {vudBmV, "0", {{"dBuV", "60.000000"}, {"dBV", "-60.000000"}, {"dBm", "-48.750613"}}},
        {vudBV, "0", {{"dBuV", "120.000000"}, {"V", "1.000000"}, {"dBm", "11.249387"}}},
        // No voltage without decibels, none beyond the doubles in any unit
        // (1e310 uV, 1e308 dBmV in volts), and none whose power overflows.
        {vuVolt, "0", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {vuMillivolt, "-1", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {vudBuV, "6200", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {vudBmV, "1e308", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
        {vudBuV, "3300", Each(kVoltageGroup, kNoNumber, Each(kPowerGroup, kNoNumber))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + kVoltageNames[c.unit]);
        const TLevelAnalysis analysis = AnalyzeVoltageLevel(c.unit, Read(c.typed), Read("75"));
        ExpectLevels(analysis, c.expected);
    }
}

TEST(LevelAnalysis, ANewImpedanceStartsFromTheDBmLevelAsShown)
{
    // At 50 ohms 1 mW gives sqrt(0.001 * 50) = 0.223607 V. A failed level or an unusable impedance
    // has to fail the voltages, and must not leave numbers from an earlier impedance.
    const struct {
        const char* dBm;
        const char* impedance;
        const char* dBuV;
        const char* volts;
    } cases[] = {
        {"0.000000", "50", "106.989700", "0.223607"},
        {"0.000000", "75", "108.750613", "0.273861"},
        {"0.000000", "", kNoNumber, kNoNumber},
        {"0.000000", "-75", kNoNumber, kNoNumber},
        {"", "50", kNoNumber, kNoNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dBm) + " dBm at " + c.impedance);
        const TVoltageLevels voltage = VoltageLevelsAtImpedance(Read(c.dBm), Read(c.impedance));
        EXPECT_EQ(Shown(voltage[vudBuV]), c.dBuV);
        EXPECT_EQ(Shown(voltage[vuVolt]), c.volts);
    }
}

TEST(LevelAnalysis, AsDisplayedKeepsSixDecimalsAndNoFailure)
{
    // The value itself is rounded, not just its text, so whatever is computed from it next starts
    // from the digits the user sees.
    EXPECT_EQ(AsDisplayed({108.7506126339170, lfNone}), (TLevelNumber{108.750613, lfNone}));
    EXPECT_EQ(AsDisplayed({0.0000004, lfNone}), (TLevelNumber{0, lfNone}));
    // A NaN marked lfNone still passes IsNumber, so AsDisplayed has to turn it into a failure.
    EXPECT_FALSE(AsDisplayed({std::numeric_limits<double>::quiet_NaN(), lfNone}).IsNumber());
    EXPECT_FALSE(AsDisplayed({0, lfOutOfRange}).IsNumber());
}

TEST(ReadLevelNumber, SaysWhichFailureItIs)
{
    const TNumberSeparators english{".", ","};
    // Qt's French and Swedish settings group with a no-break space.
    const TNumberSeparators french{",", "\u202F"};
    const TNumberSeparators swedish{",", "\u00A0"};
    // Too large and too small are treated differently: 1e400 fails as lfOutOfRange, while 1e-400
    // becomes a valid 0. A grouped number is refused even with the locale's own separator, so
    // "1,5" in English is neither 15 nor 1.5.
    const struct {
        const char* text;
        TNumberSeparators separators;
        TLevelNumber expected;
    } cases[] = {
        {"12.5", english, {12.5, lfNone}},
        {"1,5", english, {0, lfNotANumber}},
        {"", english, {0, lfNotANumber}},
        {"1e400", english, {0, lfOutOfRange}},
        {"-1e400", english, {0, lfOutOfRange}},
        {"1e-400", english, {0, lfNone}},
        {"1,5", french, {1.5, lfNone}},
        {"1.5", french, {0, lfNotANumber}},
        {"1,5", swedish, {1.5, lfNone}},
        {"1.5", swedish, {0, lfNotANumber}},
        {"1\u00A0000", swedish, {0, lfNotANumber}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" with decimal " + std::string(c.separators.decimal));
        EXPECT_EQ(ReadLevelNumber(c.text, c.separators), c.expected);
    }
}
