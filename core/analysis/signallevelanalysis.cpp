#include "core/analysis/signallevelanalysis.h"

#include "core/analysis/captions.h"
#include "core/catv/levelanalysis.h"
#include "core/i18n/kvlang.h"
#include "core/numbers/numbertext.h"

#include <cmath>

namespace kavlo {
namespace {

// Each unit's key and the sheet's caption of it, and where it sits in the
// sheet's two groups.
struct TUnitRow {
    std::string_view key;
    Message caption;
    bool isPower;
    int field;
};
constexpr std::array<TUnitRow, uUnitCount> kUnitRows{{
    {"power_mw", {"tfkvmain.lbmw.caption", "mW"}, true, puMilliwatt},
    {"power_w", {"tfkvmain.lbw.caption", "W"}, true, puWatt},
    {"level_dbm", {"tfkvmain.lbdbm.caption", "dBm"}, true, pudBm},
    {"level_dbw", {"tfkvmain.lbdbw.caption", "dBW"}, true, pudBW},
    {"voltage_uv", {"tfkvmain.lbuv.caption", "\xCE\xBCV"}, false, vuMicrovolt},
    {"voltage_mv", {"tfkvmain.lbmv.caption", "mV"}, false, vuMillivolt},
    {"voltage_v", {"tfkvmain.lbv.caption", "V"}, false, vuVolt},
    {"level_dbuv", {"tfkvmain.lbdbuv.caption", "dB\xCE\xBCV"}, false, vudBuV},
    {"level_dbmv", {"tfkvmain.lbdbmv.caption", "dBmV"}, false, vudBmV},
    {"level_dbv", {"tfkvmain.lbdbv.caption", "dBV"}, false, vudBV},
}};

// The units a zero is written in: the linear ones.
constexpr bool IsLinear(std::size_t unit)
{
    return unit == uMilliwatt || unit == uWatt || unit == uMicrovolt || unit == uMillivolt || unit == uVolt;
}

std::array<TLevelNumber, uUnitCount> Levels(
    TLevelNumber value, TLevelUnit unit, TLevelNumber impedance, THandOver handOver)
{
    const TUnitRow& entered = kUnitRows[unit];
    const TLevelAnalysis sheet =
        entered.isPower ? AnalyzePowerLevel(static_cast<TPowerUnit>(entered.field), value, impedance, handOver)
                        : AnalyzeVoltageLevel(static_cast<TVoltageUnit>(entered.field), value, impedance, handOver);
    std::array<TLevelNumber, uUnitCount> levels;
    for (std::size_t i = 0; i < kUnitRows.size(); ++i) {
        const auto field = static_cast<std::size_t>(kUnitRows[i].field);
        levels[i] = kUnitRows[i].isPower ? sheet.power[field] : sheet.voltage[field];
    }
    return levels;
}

bool AllFinite(const std::array<TLevelNumber, uUnitCount>& levels)
{
    for (const TLevelNumber& level : levels)
        if (!level.IsFinite())
            return false;
    return true;
}

// The hand-over as displayed starts from a level in dB rounded to six
// decimals, at most a millionth of a dB off the exact one: every power and
// voltage it passes through (mW, W, V, mV, uV, and V^2 = Z * W) is then
// within a factor of 1 +- 1e-6 of its exact value. Where all of those lie
// well inside the doubles, no such factor takes one beyond them or down to
// zero, so the levels as displayed are all finite just as the exact ones
// are; only nearer the limits must they be worked out to tell.
bool FarFromTheDoubleLimits(const std::array<TLevelNumber, uUnitCount>& exact)
{
    // V^2 stays within 2^-1000..2^1000 as well.
    constexpr double kLeast = 0x1p-500;
    constexpr double kMost = 0x1p500;
    for (std::size_t i = 0; i < uUnitCount; ++i)
        if (IsLinear(i) && !(exact[i].value >= kLeast && exact[i].value <= kMost))
            return false;
    return true;
}

} // namespace

TSignalLevelAnalysis AnalyzeSignalLevel(TLevelNumber value, TLevelUnit unit, TLevelNumber impedance, TRowTexts texts)
{
    TSignalLevelAnalysis analysis;
    analysis.impedance = impedance;
    // No power is zero volts through any impedance; its decibels would be
    // minus infinity, which no answer shows.
    analysis.zero = IsLinear(unit) && value.IsNumber() && value.value == 0 && IsUsableImpedance(impedance);
    if (analysis.zero) {
        for (std::size_t i = 0; i < uUnitCount; ++i)
            analysis.levels[i] = IsLinear(i) ? TLevelNumber{0, lfNone} : TLevelNumber{0, lfOutOfRange};
        analysis.exactLevels = analysis.levels;
        analysis.answered = true;
        return analysis;
    }
    analysis.exactLevels = Levels(value, unit, impedance, hoExact);
    const bool exactFinite = AllFinite(analysis.exactLevels);
    if (texts == rtWithTexts || (exactFinite && !FarFromTheDoubleLimits(analysis.exactLevels))) {
        analysis.levels = Levels(value, unit, impedance, hoAsDisplayed);
        analysis.answered = exactFinite && AllFinite(analysis.levels);
    } else {
        analysis.levels.fill(TLevelNumber{0, lfNotANumber});
        analysis.answered = exactFinite;
    }
    return analysis;
}

bool IsAnsweredLevel(const TSignalLevelAnalysis& analysis)
{
    return analysis.answered;
}

void SignalLevelRows(const TSignalLevelAnalysis& analysis, TRowSink& sink)
{
    TRowFiller fill(sink);
    const bool shown = fill.WithTexts();
    TResultRow& impedance = fill.Add(captions::kImpedance, "impedance_ohm", analysis.impedance.value, raMachines);
    if (shown)
        impedance.text = FormatValue(analysis.impedance.value, kPointSeparators);
    for (std::size_t i = 0; i < kUnitRows.size(); ++i) {
        const TLevelNumber level = analysis.levels[i];
        const TLevelNumber exact = analysis.exactLevels[i];
        const bool finite = exact.IsNumber() && std::isfinite(exact.value);
        TResultRow& row = finite ? fill.Add(kUnitRows[i].caption, kUnitRows[i].key, exact.value)
                                 : fill.Add(kUnitRows[i].caption, kUnitRows[i].key, std::monostate{});
        if (shown)
            row.text = level.IsNumber() ? FormatValue(level.value, kPointSeparators)
                       : analysis.zero  ? std::string(Text(captions::kZeroHasNoDecibels))
                                        : std::string(Text(kvlang::rs_invalid_input));
    }
}

} // namespace kavlo
