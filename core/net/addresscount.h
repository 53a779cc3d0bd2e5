#pragma once

#include "core/net/uint128.h"

#include <compare>
#include <cstdint>
#include <string>

namespace kavlo {

// A number of addresses, exact up to 2^192: an IPv6 plan's needs may add up
// past the 2^128 addresses of ::/0, and the shortfall must still be right.
struct TAddressCount {
    std::uint64_t high = 0; // in units of 2^128
    TUInt128 low = 0;

    friend constexpr auto operator<=>(const TAddressCount&, const TAddressCount&) = default;
};

// 2^exponent, for 0 to 191.
constexpr TAddressCount PowerOfTwoCount(int exponent)
{
    if (exponent >= 128)
        return {std::uint64_t{1} << (exponent - 128), 0};
    return {0, TUInt128{1} << exponent};
}

constexpr TAddressCount operator+(TAddressCount a, TAddressCount b)
{
    const TUInt128 low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}

// a - b, or 0 where b is the larger.
constexpr TAddressCount SaturatingDifference(TAddressCount a, TAddressCount b)
{
    if (a <= b)
        return {};
    return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low};
}

// In decimal, without separators or leading zeros.
std::string AddressCountToDecimal(TAddressCount count);

// As a floating-point number, for shares and percentages.
long double AddressCountToReal(TAddressCount count);

} // namespace kavlo
