#pragma once

#include "core/analysis/inputnumber.h"
#include "core/analysis/resultrow.h"
#include "core/catv/channelload.h"
#include "core/catv/thermalnoise.h"
#include "core/numbers/numbertext.h"

#include <optional>

namespace kavlo {

// What the load calculator is asked.
struct TLoadQuestion {
    TInputNumber channels{};
    TInputNumber lowestdBmV{};
    TInputNumber tiltdB = 0;
    TInputNumber impedance = kDefaultImpedance;
    // A total to share out equally over the channels.
    TInputNumber givenTotaldBmV{};
};

// Each result is empty where the numbers it needs are missing or give none;
// left out where it needs an input that is left out.
struct TLoadAnalysis {
    std::optional<TLoadPower> power;
    std::optional<double> perChanneldBmV;
    bool powerLeftOut = false;
    bool perChannelLeftOut = false;
};

TLoadAnalysis AnalyzeLoad(const TLoadQuestion& question);

// The total power in dBmV and dBm, and the level of the highest channel.
TResultRows LoadPowerRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators);
// The level per channel of the given total.
TResultRows PerChannelRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators);
// Both, as the load sheet shows them.
TResultRows LoadRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators);

} // namespace kavlo
