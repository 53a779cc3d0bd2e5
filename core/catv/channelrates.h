#pragma once

#include "core/catv/rolloffs.h"

#include <optional>

namespace kavlo {

// The payload share of the Reed-Solomon (204,188) outer code.
inline constexpr long double kCodeRate = 188.0L / 204.0L;

// One channel: width in MHz, symbol rate in Mbaud, data and information
// rate in Mbit/s.
struct TChannelRates {
    double channelWidth;
    double symbolRate;
    double dataRate;
    double infoRate;
};

// The rates of a channel of the given width. Empty unless every value is
// finite and above zero (no negative or zero width, no overflow),
// `bitsPerSymbol` is positive and `rollOff` lies in [0, 1].
std::optional<TChannelRates> RatesFromChannelWidth(
    double channelWidth, int bitsPerSymbol, double rollOff = kDefaultRollOff);

// The channel that carries the given information rate. Empty as above.
std::optional<TChannelRates> RatesFromInfoRate(double infoRate, int bitsPerSymbol, double rollOff = kDefaultRollOff);

// The channel of the given symbol rate, or of the given data rate. Empty as above.
std::optional<TChannelRates> RatesFromSymbolRate(
    double symbolRate, int bitsPerSymbol, double rollOff = kDefaultRollOff);
std::optional<TChannelRates> RatesFromDataRate(double dataRate, int bitsPerSymbol, double rollOff = kDefaultRollOff);

} // namespace kavlo
