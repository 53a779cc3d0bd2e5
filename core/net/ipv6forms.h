#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

#include <cstddef>
#include <cstdint>

namespace kavlo {

// IPv6 addresses that carry an IPv4 address under the transition schemes.
// Every argument value is accepted; checking the texts behind them is the caller's task.
// Written here, so that a batch of forms builds them in place.

namespace detail {

// Zero groups, then `address` whole in groups 6 and 7 behind the marker
// group at `markerIndex` (0 to 5).
constexpr TIPv6Address EmbedInLastGroups(TIPv4Address address, std::size_t markerIndex, std::uint16_t marker)
{
    TIPv6Address result;
    result.bytes[2 * markerIndex] = static_cast<std::uint8_t>(marker >> 8);
    result.bytes[2 * markerIndex + 1] = static_cast<std::uint8_t>(marker);
    for (int octet = 0; octet < 4; ++octet)
        result.bytes[12 + static_cast<std::size_t>(octet)] = Octet(address, octet);
    return result;
}

} // namespace detail

// ::a.b.c.d
constexpr TIPv6Address IPv4toIPv6Compatible(TIPv4Address address)
{
    return detail::EmbedInLastGroups(address, 0, 0);
}

// Whether the IPv4-compatible form carries the address: for 0.0.0.0 and
// 0.0.0.1 it is the unspecified and the loopback address instead.
constexpr bool IsIPv4CompatibleCarrier(TIPv4Address address)
{
    return address.value > 1;
}
// ::ffff:a.b.c.d
constexpr TIPv6Address IPv4toIPv6Mapped(TIPv4Address address)
{
    return detail::EmbedInLastGroups(address, 5, 0xFFFF);
}
// ::ffff:0:a.b.c.d, the IPv4-translated address of stateless translation
constexpr TIPv6Address IPv4toIPv6SIIT(TIPv4Address address)
{
    return detail::EmbedInLastGroups(address, 4, 0xFFFF);
}
// 2002:aabb:ccdd::, the 6to4 site prefix with subnet and interface zero
constexpr TIPv6Address IPv4toIPv66to4(TIPv4Address address)
{
    TIPv6Address result;
    result.bytes[0] = 0x20;
    result.bytes[1] = 0x02;
    for (int octet = 0; octet < 4; ++octet)
        result.bytes[2 + static_cast<std::size_t>(octet)] = Octet(address, octet);
    return result;
}
// fe80::a.b.c.d, the 6over4 link-local address
constexpr TIPv6Address IPv4toIPv66over4(TIPv4Address address)
{
    return detail::EmbedInLastGroups(address, 0, 0xFE80);
}
// 2001:0:server:8000:~port:~client, the cone flag set
TIPv6Address IPv4toIPv6Teredo(TIPv4Address client, TIPv4Address server, std::uint16_t port);

} // namespace kavlo
