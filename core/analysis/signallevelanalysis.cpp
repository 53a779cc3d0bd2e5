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

} // namespace

TSignalLevelAnalysis AnalyzeSignalLevel(TLevelNumber value, TLevelUnit unit, TLevelNumber impedance)
{
    const TUnitRow& entered = kUnitRows[unit];
    const TLevelAnalysis sheet = entered.isPower
                                     ? AnalyzePowerLevel(static_cast<TPowerUnit>(entered.field), value, impedance)
                                     : AnalyzeVoltageLevel(static_cast<TVoltageUnit>(entered.field), value, impedance);
    TSignalLevelAnalysis analysis;
    analysis.impedance = impedance;
    for (std::size_t i = 0; i < kUnitRows.size(); ++i) {
        const auto field = static_cast<std::size_t>(kUnitRows[i].field);
        analysis.levels[i] = kUnitRows[i].isPower ? sheet.power[field] : sheet.voltage[field];
    }
    return analysis;
}

TResultRows SignalLevelRows(const TSignalLevelAnalysis& analysis)
{
    TResultRows rows{{.caption = captions::kImpedance,
        .key = "impedance_ohm",
        .value = analysis.impedance.value,
        .text = FormatValue(analysis.impedance.value, kPointSeparators),
        .audience = raMachines}};
    for (std::size_t i = 0; i < kUnitRows.size(); ++i) {
        const TLevelNumber level = analysis.levels[i];
        const bool finite = level.IsNumber() && std::isfinite(level.value);
        rows.push_back({kUnitRows[i].caption, kUnitRows[i].key, finite ? TRowValue(level.value) : TRowValue(),
            level.IsNumber() ? FormatValue(level.value, kPointSeparators)
                             : std::string(Text(kvlang::rs_invalid_input))});
    }
    return rows;
}

} // namespace kavlo
