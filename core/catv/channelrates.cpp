#include "core/catv/channelrates.h"

#include <cmath>

namespace kavlo {

namespace {

// Each step is computed with the constants' 64-bit significands and
// rounded to double before the next step uses it.
double Rounded(long double x)
{
    return static_cast<double>(x);
}

bool AnyInfinite(const TChannelRates& rates)
{
    return std::isinf(rates.channelWidth) || std::isinf(rates.symbolRate) || std::isinf(rates.dataRate)
           || std::isinf(rates.infoRate);
}

std::optional<TChannelRates> UnlessOverflowed(const TChannelRates& rates)
{
    if (AnyInfinite(rates))
        return std::nullopt;
    return rates;
}

} // namespace

std::optional<TChannelRates> RatesFromChannelWidth(double channelWidth, int bitsPerSymbol)
{
    if (bitsPerSymbol <= 0)
        return std::nullopt;
    TChannelRates rates{};
    rates.channelWidth = channelWidth;
    rates.symbolRate = Rounded(channelWidth / kChannelWidthFactor);
    rates.dataRate = Rounded(bitsPerSymbol * static_cast<long double>(rates.symbolRate));
    rates.infoRate = Rounded(rates.dataRate * kCodeRate);
    return UnlessOverflowed(rates);
}

std::optional<TChannelRates> RatesFromInfoRate(double infoRate, int bitsPerSymbol)
{
    if (bitsPerSymbol <= 0)
        return std::nullopt;
    TChannelRates rates{};
    rates.infoRate = infoRate;
    rates.dataRate = Rounded(infoRate / kCodeRate);
    rates.symbolRate = Rounded(rates.dataRate / static_cast<long double>(bitsPerSymbol));
    rates.channelWidth = Rounded(rates.symbolRate * kChannelWidthFactor);
    return UnlessOverflowed(rates);
}

std::optional<TChannelRates> RatesFromSymbolRate(double symbolRate, int bitsPerSymbol)
{
    if (bitsPerSymbol <= 0)
        return std::nullopt;
    TChannelRates rates{};
    rates.symbolRate = symbolRate;
    rates.dataRate = Rounded(bitsPerSymbol * static_cast<long double>(symbolRate));
    rates.channelWidth = Rounded(symbolRate * kChannelWidthFactor);
    rates.infoRate = Rounded(rates.dataRate * kCodeRate);
    return UnlessOverflowed(rates);
}

std::optional<TChannelRates> RatesFromDataRate(double dataRate, int bitsPerSymbol)
{
    if (bitsPerSymbol <= 0)
        return std::nullopt;
    TChannelRates rates{};
    rates.dataRate = dataRate;
    rates.symbolRate = Rounded(dataRate / static_cast<long double>(bitsPerSymbol));
    rates.channelWidth = Rounded(rates.symbolRate * kChannelWidthFactor);
    rates.infoRate = Rounded(dataRate * kCodeRate);
    return UnlessOverflowed(rates);
}

} // namespace kavlo
