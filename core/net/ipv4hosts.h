#pragma once

#include "core/net/prefix.h"

#include <cstdint>

namespace kavlo {

// The complement of the mask of a length 0 to 32: 0.0.0.255 for a /24.
constexpr TIPv4Address WildcardMask(std::uint8_t length)
{
    return ~PrefixToMask(length);
}

// 2^(32 - length); a length above 32 counts as 32.
constexpr std::uint64_t IPv4AddressCount(std::uint8_t length)
{
    return std::uint64_t{1} << (length > 32 ? 0 : 32 - length);
}

// Usable hosts: all but network and broadcast, except that both addresses of
// a /31 are hosts (RFC 3021) and a /32 is its one host.
constexpr std::uint64_t IPv4HostCount(std::uint8_t length)
{
    return length >= 31 ? IPv4AddressCount(length) : IPv4AddressCount(length) - 2;
}

// The first and last usable host by the same rule: for a /31 its two
// addresses, for a /32 the address itself.
constexpr TIPv4Address IPv4FirstHost(TIPv4Prefix prefix)
{
    return prefix.length >= 31 ? FirstAddress(prefix) : Successor(FirstAddress(prefix));
}
constexpr TIPv4Address IPv4LastHost(TIPv4Prefix prefix)
{
    return prefix.length >= 31 ? LastAddress(prefix) : Predecessor(LastAddress(prefix));
}

} // namespace kavlo
