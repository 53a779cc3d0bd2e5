#pragma once

#include <optional>

namespace kavlo {

// The channel width is 1.15 times the symbol rate (roll-off 0.15).
inline constexpr long double kChannelWidthFactor = 1.15L;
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
// finite and above zero (no negative or zero width, no overflow) and
// `bitsPerSymbol` is positive.
std::optional<TChannelRates> RatesFromChannelWidth(double channelWidth, int bitsPerSymbol);

// The channel that carries the given information rate. Empty as above.
std::optional<TChannelRates> RatesFromInfoRate(double infoRate, int bitsPerSymbol);

// The channel of the given symbol rate, or of the given data rate. Empty as above.
std::optional<TChannelRates> RatesFromSymbolRate(double symbolRate, int bitsPerSymbol);
std::optional<TChannelRates> RatesFromDataRate(double dataRate, int bitsPerSymbol);

} // namespace kavlo
