#pragma once

#include "core/analysis/captions.h"
#include "core/analysis/rowsink.h"
#include "core/numbers/levelnumber.h"

#include <array>

namespace kavlo {

// The ten units of the signal power sheet, in the order kavlo-cli level
// answers them: the power group, then the voltage group.
enum TLevelUnit { uMilliwatt, uWatt, udBm, udBW, uMicrovolt, uMillivolt, uVolt, udBuV, udBmV, udBV, uUnitCount };

// One level in all ten units across an impedance, as the sheet converts it
// and shows it: the entered group, then the other one through the impedance
// from the handed-over level as displayed; and the same from exact values,
// for the numbers machines read.
struct TSignalLevelAnalysis {
    TLevelNumber impedance;
    // As the sheet shows them. Without texts they are worked out only near
    // the double limits, where the answer depends on them; else no number.
    std::array<TLevelNumber, uUnitCount> levels;
    std::array<TLevelNumber, uUnitCount> exactLevels;
    // A power or voltage of zero: 0 in every linear unit, and no level in dB.
    bool zero = false;
    // Finite in all ten units both as displayed and exactly (or zero).
    bool answered = false;
};

// Without texts, the levels as displayed are worked out only where the
// answer depends on them: the numbers machines read are the exact ones.
TSignalLevelAnalysis AnalyzeSignalLevel(
    TLevelNumber value, TLevelUnit unit, TLevelNumber impedance, TRowTexts texts = rtWithTexts);

// Whether the level is one in all ten units (or zero in the linear ones), so
// that a command answers it.
bool IsAnsweredLevel(const TSignalLevelAnalysis& analysis);

// Each level's exact value, its text as the sheet shows it. A level that is
// no number is null, the sheet's "< invalid input >" for people; a zero's
// levels in dB are null, captions::kZeroHasNoDecibels for people. A sink
// with texts needs an analysis with texts.
void SignalLevelRows(const TSignalLevelAnalysis& analysis, TRowSink& sink);

} // namespace kavlo
