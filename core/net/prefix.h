#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

#include <compare>
#include <cstdint>
#include <variant>

namespace kavlo {

// An address with a prefix length, 0 to 32. The address keeps its host bits
// as typed; Network() clears them.
struct TIPv4Prefix {
    TIPv4Address address;
    std::uint8_t length = 32;

    friend constexpr auto operator<=>(const TIPv4Prefix&, const TIPv4Prefix&) = default;
};

// An address with a prefix length, 0 to 128, host bits kept as typed.
struct TIPv6Prefix {
    TIPv6Address address;
    std::uint8_t length = 128;

    friend constexpr auto operator<=>(const TIPv6Prefix&, const TIPv6Prefix&) = default;
};

// Either family, for the tools that take both (aggregate).
using TIPPrefix = std::variant<TIPv4Prefix, TIPv6Prefix>;

// The prefix with its host bits cleared.
constexpr TIPv4Prefix Network(TIPv4Prefix prefix)
{
    return {NetworkAddress(prefix.address, PrefixToMask(prefix.length)), prefix.length};
}
TIPv6Prefix Network(const TIPv6Prefix& prefix);

// The first and the last address of the prefix's network.
constexpr TIPv4Address FirstAddress(TIPv4Prefix prefix)
{
    return NetworkAddress(prefix.address, PrefixToMask(prefix.length));
}
constexpr TIPv4Address LastAddress(TIPv4Prefix prefix)
{
    return BroadcastAddress(prefix.address, PrefixToMask(prefix.length));
}
TIPv6Address FirstAddress(const TIPv6Prefix& prefix);
TIPv6Address LastAddress(const TIPv6Prefix& prefix);

} // namespace kavlo
