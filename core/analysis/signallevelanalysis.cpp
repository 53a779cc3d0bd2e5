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

} // namespace

TSignalLevelAnalysis AnalyzeSignalLevel(TLevelNumber value, TLevelUnit unit, TLevelNumber impedance)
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
        return analysis;
    }
    analysis.levels = Levels(value, unit, impedance, hoAsDisplayed);
    analysis.exactLevels = Levels(value, unit, impedance, hoExact);
    return analysis;
}

bool IsAnsweredLevel(const TSignalLevelAnalysis& analysis)
{
    if (analysis.zero)
        return true;
    for (std::size_t i = 0; i < uUnitCount; ++i)
        if (!analysis.levels[i].IsFinite() || !analysis.exactLevels[i].IsFinite())
            return false;
    return true;
}

TResultRows SignalLevelRows(const TSignalLevelAnalysis& analysis)
{
    TResultRows rows{{.caption = captions::kImpedance,
        .key = "impedance_ohm",
        .value = analysis.impedance.value,
        .text = FormatValue(analysis.impedance.value, kPointSeparators),
        .audience = raMachines}};
    for (std::size_t i = 0; i < kUnitRows.size(); ++i) {
        const TLevelNumber shown = analysis.levels[i];
        const TLevelNumber exact = analysis.exactLevels[i];
        const bool finite = exact.IsNumber() && std::isfinite(exact.value);
        const std::string text = shown.IsNumber() ? FormatValue(shown.value, kPointSeparators)
                                 : analysis.zero  ? std::string(Text(captions::kZeroHasNoDecibels))
                                                  : std::string(Text(kvlang::rs_invalid_input));
        rows.push_back({kUnitRows[i].caption, kUnitRows[i].key, finite ? TRowValue(exact.value) : TRowValue(), text});
    }
    return rows;
}

} // namespace kavlo
