#pragma once

#include "core/kvstruct/ipv6address.h"
#include "core/prefixes/shorttext.h"

namespace kavlo {

// gcc and clang both have it; the pedantic warning is about the keyword only.
__extension__ using TUInt128 = unsigned __int128;

// The address as one unsigned 128-bit number, byte 0 the most significant.
constexpr TUInt128 IPv6ToUInt128(const TIPv6Address& address)
{
    TUInt128 value = 0;
    for (const std::uint8_t byte : address.bytes)
        value = value << 8 | byte;
    return value;
}

constexpr TIPv6Address UInt128ToIPv6(TUInt128 value)
{
    TIPv6Address address;
    for (int i = 15; i >= 0; --i) {
        address.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
    return address;
}

// The number in decimal, without separators or leading zeros.
TShortText UInt128ToDecimal(TUInt128 value);

// 2^exponent in decimal for 0 to 128; 2^128 itself does not fit in 128 bits.
TShortText PowerOfTwoDecimal(int exponent);

} // namespace kavlo
