#pragma once

#include "core/analysis/resultrow.h"
#include "core/catv/channelload.h"
#include "core/catv/thermalnoise.h"
#include "core/numbers/numbertext.h"

#include <optional>

namespace kavlo {

// What the load calculator is asked. A number is empty where its text is
// not one its input admits.
struct TLoadQuestion {
    std::optional<double> channels{};
    std::optional<double> lowestdBmV{};
    std::optional<double> tiltdB = 0;
    std::optional<double> impedance = kDefaultImpedance;
    // A total to share out equally over the channels.
    std::optional<double> givenTotaldBmV{};
};

// Each result is empty where the numbers it needs are missing or give none.
struct TLoadAnalysis {
    std::optional<TLoadPower> power;
    std::optional<double> perChanneldBmV;
};

TLoadAnalysis AnalyzeLoad(const TLoadQuestion& question);

// The total power in dBmV and dBm, and the level of the highest channel.
TResultRows LoadPowerRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators);
// The level per channel of the given total.
TResultRows PerChannelRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators);
// Both, as the load sheet shows them.
TResultRows LoadRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators);

} // namespace kavlo
