#pragma once

#include "core/analysis/rowsink.h"
#include "core/numbers/levelnumber.h"

#include <array>

namespace kavlo {

// The ten units of the signal power sheet, in the order kavlo-cli level
// answers them: the power group, then the voltage group.
enum TLevelUnit { uMilliwatt, uWatt, udBm, udBW, uMicrovolt, uMillivolt, uVolt, udBuV, udBmV, udBV, uUnitCount };

// One level in all ten units across an impedance, as the sheet converts it:
// the entered group, then the other one through the impedance.
struct TSignalLevelAnalysis {
    TLevelNumber impedance;
    std::array<TLevelNumber, uUnitCount> levels;
};

TSignalLevelAnalysis AnalyzeSignalLevel(TLevelNumber value, TLevelUnit unit, TLevelNumber impedance);

// A level that is no number is null, the sheet's "< invalid input >" for people.
void SignalLevelRows(const TSignalLevelAnalysis& analysis, TRowSink& sink);

} // namespace kavlo
