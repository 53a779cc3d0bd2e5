#pragma once

#include "core/catv/channelrates.h"
#include "core/numbers/levelnumber.h"

#include <optional>

namespace kavlo {

// Which field of the bandwidth page the rates start from.
enum TRateDirection {
    rdFromChannelWidth, // the width or the constellation changed
    rdFromInfoRate,
    rdFromSymbolRate,
    rdFromDataRate, // the command line's own
};

// The rates of the channel, from the number read in the field the direction
// names, the selected constellation item and the roll-off. Empty when that
// field holds no finite number above zero, the constellation index names no
// item, the roll-off is missing or lies outside [0, 1], or a rate is not
// finite and above zero.
std::optional<TChannelRates> AnalyzeChannel(TRateDirection direction, TLevelNumber entered, int constellationIndex,
    std::optional<double> rollOff = kDefaultRollOff);

// The roll-off a number read from a field denotes: empty unless it is a
// finite number from 0 to 1.
std::optional<double> RollOffOf(TLevelNumber entered);

} // namespace kavlo
