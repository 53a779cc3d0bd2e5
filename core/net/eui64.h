#pragma once

#include "core/net/ipv6address.h"
#include "core/net/ipv6decode.h"
#include "core/net/prefix.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavlo {

// A MAC address as people copy it, hexadecimal digits in either case, blanks
// around trimmed: six pairs joined by ":" or by "-" (the same throughout),
// three groups of four joined by "." (00:1a:2b:3c:4d:5e, 00-1A-2B-3C-4D-5E,
// 001a.2b3c.4d5e), or twelve digits.
std::optional<TMacAddress> ReadMacAddress(std::string_view text);

// The modified EUI-64 interface identifier of a MAC address (RFC 4291
// appendix A): ff:fe in its middle and the universal/local bit inverted.
std::uint64_t ModifiedEui64(const TMacAddress& mac);

// The address of an interface identifier in a network of /64 or shorter:
// the network's bits, the identifier in the last 64. None for a longer one,
// which has no room for it.
std::optional<TIPv6Address> AddressWithInterfaceId(const TIPv6Prefix& prefix, std::uint64_t interfaceId);

// The solicited-node multicast address (RFC 4291 2.7.1): ff02::1:ff and the
// address's last 24 bits.
TIPv6Address SolicitedNodeAddress(const TIPv6Address& address);

} // namespace kavlo
