#pragma once

#include "core/analysis/resultrow.h"
#include "core/catv/channelrates.h"
#include "core/catv/rolloffs.h"
#include "core/numbers/numbertext.h"

#include <optional>
#include <string>

namespace kavlo {

// The bandwidth page's rates of a channel under a constellation (an item
// of kConstellations) and roll-off, each with its unit.
TResultRows ChannelRows(const TChannelRates& rates, int constellationIndex, double rollOff);

// The four rates as the bandwidth page's fields show them, in its order:
// width, symbol rate, data rate, information rate; each the invalid-input
// message when there is no channel.
TResultRows ChannelRateRows(const std::optional<TChannelRates>& rates, const TNumberSeparators& separators);

// A listed roll-off as people write it, with the decimals it has ("0.15").
std::string RollOffText(const TRollOff& common, const TNumberSeparators& separators);

} // namespace kavlo
