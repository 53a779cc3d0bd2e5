/*
 * Works out a channel's four rates from whichever one is known. Width, symbol rate, data rate and
 * information rate form a chain, linked by the width factor, the bits per symbol and the code
 * rate; each function starts at its own link and multiplies or divides outward. All of them check
 * the bits and roll-off first and pass the finished set through UnlessUnphysical, so a caller gets
 * four usable rates or none.
 */
#include "core/catv/channelrates.h"

#include <cmath>

namespace kavlo {

namespace {

// Each step is computed with the constants' 64-bit significands and
// rounded to double before the next step uses it.
double Rounded(long double x)
{
    // Leaving out this rounding between steps could change the last digits of the later rates.
    return static_cast<double>(x);
}

bool IsRate(double x)
{
    // A NaN fails here too, so entries need no separate test.
    return std::isfinite(x) && x > 0;
}

// A channel has a width and carries data: every value finite and above zero,
// so neither a negative entry nor an overflow or underflow anywhere passes.
std::optional<TChannelRates> UnlessUnphysical(const TChannelRates& rates)
{
    if (!IsRate(rates.channelWidth) || !IsRate(rates.symbolRate) || !IsRate(rates.dataRate) || !IsRate(rates.infoRate))
        return std::nullopt;
    return rates;
}

} // namespace

std::optional<TChannelRates> RatesFromChannelWidth(double channelWidth, int bitsPerSymbol, double rollOff)
{
    if (bitsPerSymbol <= 0 || !IsRollOff(rollOff))
        return std::nullopt;
    const long double widthFactor = WidthFactor(rollOff);
    TChannelRates rates{};
    rates.channelWidth = channelWidth;
    // A symbol rate of 6 at 6 bits per symbol then gives a data rate of 36 and an information rate
    // of 36 * 188 / 204, about 33.18.
    rates.symbolRate = Rounded(channelWidth / widthFactor);
    rates.dataRate = Rounded(bitsPerSymbol * static_cast<long double>(rates.symbolRate));
    rates.infoRate = Rounded(rates.dataRate * kCodeRate);
    return UnlessUnphysical(rates);
}

std::optional<TChannelRates> RatesFromInfoRate(double infoRate, int bitsPerSymbol, double rollOff)
{
    // The bit count is a divisor below, so zero must be turned away first.
    if (bitsPerSymbol <= 0 || !IsRollOff(rollOff))
        return std::nullopt;
    const long double widthFactor = WidthFactor(rollOff);
    TChannelRates rates{};
    rates.infoRate = infoRate;
    // The chain runs backwards here: 188 becomes 204, and at 6 bits per symbol a symbol rate of
    // 34.
    rates.dataRate = Rounded(infoRate / kCodeRate);
    rates.symbolRate = Rounded(rates.dataRate / static_cast<long double>(bitsPerSymbol));
    rates.channelWidth = Rounded(rates.symbolRate * widthFactor);
    return UnlessUnphysical(rates);
}

std::optional<TChannelRates> RatesFromSymbolRate(double symbolRate, int bitsPerSymbol, double rollOff)
{
    if (bitsPerSymbol <= 0 || !IsRollOff(rollOff))
        return std::nullopt;
    const long double widthFactor = WidthFactor(rollOff);
    TChannelRates rates{};
    rates.symbolRate = symbolRate;
    rates.dataRate = Rounded(bitsPerSymbol * static_cast<long double>(symbolRate));
    // The width comes straight from the entered rate, as the data rate does, so neither inherits
    // the other's rounding.
    rates.channelWidth = Rounded(symbolRate * widthFactor);
    rates.infoRate = Rounded(rates.dataRate * kCodeRate);
    return UnlessUnphysical(rates);
}

std::optional<TChannelRates> RatesFromDataRate(double dataRate, int bitsPerSymbol, double rollOff)
{
    if (bitsPerSymbol <= 0 || !IsRollOff(rollOff))
        return std::nullopt;
    const long double widthFactor = WidthFactor(rollOff);
    TChannelRates rates{};
    rates.dataRate = dataRate;
    rates.symbolRate = Rounded(dataRate / static_cast<long double>(bitsPerSymbol));
    rates.channelWidth = Rounded(rates.symbolRate * widthFactor);
    rates.infoRate = Rounded(dataRate * kCodeRate);
    return UnlessUnphysical(rates);
}

} // namespace kavlo
