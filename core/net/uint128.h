#pragma once

#include "core/net/ipv6address.h"
#include "core/net/shorttext.h"

#include <bit>
#include <cstdint>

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

// Bits above the highest one bit, and below the lowest; 128 for zero.
constexpr int CountLeadingZeros(TUInt128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}
constexpr int CountTrailingZeros(TUInt128 value)
{
    const auto low = static_cast<std::uint64_t>(value);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(value >> 64));
}

// The mask of the first `length` bits, 0 to 128.
constexpr TUInt128 PrefixMask128(unsigned length)
{
    return length == 0 ? 0 : ~TUInt128{0} << (128 - length);
}

// The number in decimal, without separators or leading zeros.
TShortText UInt128ToDecimal(TUInt128 value);

// 2^exponent in decimal for 0 to 128; 2^128 itself does not fit in 128 bits.
TShortText PowerOfTwoDecimal(int exponent);

} // namespace kavlo
