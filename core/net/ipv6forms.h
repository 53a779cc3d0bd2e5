#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

#include <cstdint>

namespace kavlo {

// IPv6 addresses that carry an IPv4 address under the transition schemes.
// Every argument value is accepted; checking the texts behind them is the caller's task.

// ::a.b.c.d
TIPv6Address IPv4toIPv6Compatible(TIPv4Address address);

// Whether the IPv4-compatible form carries the address: for 0.0.0.0 and
// 0.0.0.1 it is the unspecified and the loopback address instead.
constexpr bool IsIPv4CompatibleCarrier(TIPv4Address address)
{
    return address.value > 1;
}
// ::ffff:a.b.c.d
TIPv6Address IPv4toIPv6Mapped(TIPv4Address address);
// ::ffff:0:a.b.c.d, the IPv4-translated address of stateless translation
TIPv6Address IPv4toIPv6SIIT(TIPv4Address address);
// 2002:aabb:ccdd::, the 6to4 site prefix with subnet and interface zero
TIPv6Address IPv4toIPv66to4(TIPv4Address address);
// fe80::a.b.c.d, the 6over4 link-local address
TIPv6Address IPv4toIPv66over4(TIPv4Address address);
// 2001:0:server:8000:~port:~client, the cone flag set
TIPv6Address IPv4toIPv6Teredo(TIPv4Address client, TIPv4Address server, std::uint16_t port);

} // namespace kavlo
