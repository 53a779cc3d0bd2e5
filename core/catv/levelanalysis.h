#pragma once

#include "core/numbers/levelnumber.h"

#include <array>

namespace kavlo {

// The fields of the power group, in the order they are written.
enum TPowerUnit { puMilliwatt, puWatt, pudBm, pudBW };
// The fields of the voltage group, in the order they are written.
enum TVoltageUnit { vudBV, vudBmV, vudBuV, vuVolt, vuMillivolt, vuMicrovolt };

inline constexpr int kPowerUnitCount = 4;
inline constexpr int kVoltageUnitCount = 6;

// One group's levels, indexed by its unit; the entered field holds what was read.
using TPowerLevels = std::array<TLevelNumber, kPowerUnitCount>;
using TVoltageLevels = std::array<TLevelNumber, kVoltageUnitCount>;

// A level entered in one unit of a group, in all units of that group. A
// level is one only when every unit of the group has a finite value for it:
// a negative power or voltage has no decibels, and a level too large for one
// unit is none in the others either. Otherwise no field holds a number, and
// the entered one holds the first failure instead of what was read.
TPowerLevels PowerLevels(TPowerUnit unit, TLevelNumber entered);
TVoltageLevels VoltageLevels(TVoltageUnit unit, TLevelNumber entered);

// The number a field shows a level as reads back as: the six decimals of
// the display, and no number for a failure or NaN. The hand-over between the
// groups starts from this, so the second group follows the first one's text.
TLevelNumber AsDisplayed(TLevelNumber level);

// The hand-over through the impedance in ohms, from the levels as shown.
// No number unless both are finite numbers; then the conversion's result or
// its failure.
TLevelNumber HandedToVoltage(TLevelNumber shownDBm, TLevelNumber impedance);
TLevelNumber HandedToPower(TLevelNumber shownDBuV, TLevelNumber impedance);

// An impedance the levels can be handed over through: a finite number above 0.
bool IsUsableImpedance(TLevelNumber impedance);

// Where the other group starts: from the handed-over level as the sheet
// displays it (its six decimals, as the sheet has always done), or from
// its exact value, as machine-readable answers need.
enum THandOver { hoAsDisplayed, hoExact };

// All ten levels of the signal power sheet.
struct TLevelAnalysis {
    TPowerLevels power;
    TVoltageLevels voltage;
};

// One level entered in one unit at one impedance: its group, then the other
// group from the handed-over level as displayed. Through a usable impedance
// the level must reach every unit of the other group as well; where it does
// not, the entry is refused as above and no field holds a number. The
// entered field holds a number exactly when the level was taken.
TLevelAnalysis AnalyzePowerLevel(
    TPowerUnit unit, TLevelNumber entered, TLevelNumber impedance, THandOver handOver = hoAsDisplayed);
TLevelAnalysis AnalyzeVoltageLevel(
    TVoltageUnit unit, TLevelNumber entered, TLevelNumber impedance, THandOver handOver = hoAsDisplayed);

// A new impedance keeps the power group and recomputes the voltage group
// from the dBm level as shown.
TVoltageLevels VoltageLevelsAtImpedance(TLevelNumber shownDBm, TLevelNumber impedance);

} // namespace kavlo
