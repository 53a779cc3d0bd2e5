#pragma once

#include "core/net/ipv4address.h"
#include "core/net/prefix.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavlo {

// 64:ff9b::/96, the well-known translation prefix.
inline constexpr TIPv6Prefix kNAT64WellKnownPrefix{{{0x00, 0x64, 0xff, 0x9b}}, 96};

// 32, 40, 48, 56, 64 or 96: the lengths an IPv4-embedded address may have.
constexpr bool IsNAT64PrefixLength(std::uint8_t length)
{
    return length == 32 || length == 40 || length == 48 || length == 56 || length == 64 || length == 96;
}

// The prefix's network with the IPv4 address embedded after it, bits 64 to
// 71 (the u-octet) skipped and the suffix zero; none for another length, or
// for a /96 whose u-octet is not zero.
std::optional<TIPv6Address> IPv4toIPv6NAT64(TIPv4Address address, const TIPv6Prefix& prefix);

// The IPv4 address embedded in an address inside the prefix; none when the
// address lies outside it, the length is not one of the six, or the u-octet
// is not zero.
std::optional<TIPv4Address> NAT64EmbeddedIPv4(const TIPv6Address& address, const TIPv6Prefix& prefix);

// "prefix/nn" with one of the six lengths, host bits cleared; none for
// another text.
std::optional<TIPv6Prefix> ReadNAT64Prefix(std::string_view text);

} // namespace kavlo
