#pragma once

#include "core/analysis/cableanalysis.h"
#include "core/analysis/noiseanalysis.h"
#include "core/numbers/curvepoint.h"

#include <optional>

namespace kavlo {

// What the cable sheet plots: the loss per 100 m against frequency through
// the law, from 0 to a little past the highest frequency asked about.
struct TCablePlot {
    double toMHz = 0;
    // The largest loss drawn, for the axis.
    double maxLoss = 0;
    // Through the data-sheet points, at the reference temperature.
    TCurve atReference;
    // At the run's temperature; empty where that is the reference.
    TCurve atTemperature;
    // The data-sheet points the law goes through.
    TCurve points;
    // The loss per 100 m at the low and the high frequency of interest, at
    // the run's temperature, where the sheet has them.
    std::optional<TCurvePoint> low;
    std::optional<TCurvePoint> high;
};

// Empty unless the sheet has a law.
std::optional<TCablePlot> CablePlot(const TCableQuestion& question, const TCableAnalysis& analysis);

// What the noise sheet plots: each stage of the cascade in order (the list
// repeated as often as asked, at most kPlottedStages stages), its own C/N,
// and the C/N of the cascade up to and including it. The drop from one
// stage to the next is what that stage takes.
struct TCascadePlot {
    TCurve stages;
    TCurve cascade;
    double minDb = 0;
    double maxDb = 0;
};

inline constexpr int kPlottedStages = 100;

// Empty unless the sheet has a cascade C/N.
std::optional<TCascadePlot> CascadePlot(const TNoiseQuestion& question, const TNoiseAnalysis& analysis);

} // namespace kavlo
