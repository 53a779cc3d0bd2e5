#pragma once

#include "core/analysis/resultrow.h"
#include "core/catv/channelrates.h"

namespace kavlo {

// The bandwidth page's rates of a channel under a constellation (an item
// of kConstellations) and roll-off, each with its unit.
TResultRows ChannelRows(const TChannelRates& rates, int constellationIndex, double rollOff);

} // namespace kavlo
