#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"
#include "core/net/nat64.h"
#include "core/net/shorttext.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kavlo {

// What a Teredo address carries (RFC 4380), client and port already
// un-obfuscated.
struct TTeredoParts {
    TIPv4Address server;
    TIPv4Address client;
    std::uint16_t port = 0;
    std::uint16_t flags = 0;

    friend constexpr bool operator==(const TTeredoParts&, const TTeredoParts&) = default;
};

using TMacAddress = std::array<std::uint8_t, 6>;

// Every embedding form an address has, each with what it carries; a form the
// address does not have is empty.
struct TIPv6Embedded {
    std::optional<TIPv4Address> ipv4Mapped; // ::ffff:a.b.c.d
    std::optional<TIPv4Address> ipv4Compatible; // ::a.b.c.d, but not :: or ::1
    std::optional<TIPv4Address> siit; // ::ffff:0:a.b.c.d
    std::optional<TIPv4Address> sixToFour; // 2002:aabb:ccdd::/48
    std::optional<TTeredoParts> teredo; // 2001:0::/32
    std::optional<TIPv4Address> nat64; // inside the given translation prefix
    std::optional<TIPv4Address> isatap; // interface identifier 0:5efe or 200:5efe, then a.b.c.d
    std::optional<TMacAddress> mac; // a modified EUI-64 interface identifier (ff:fe in the middle)
};

TIPv6Embedded DecodeIPv6(const TIPv6Address& address, const TIPv6Prefix& nat64Prefix = kNAT64WellKnownPrefix);

// Six lower-case hexadecimal pairs joined by colons: 00:1a:2b:3c:4d:5e.
TShortText MacToText(const TMacAddress& mac);

} // namespace kavlo
