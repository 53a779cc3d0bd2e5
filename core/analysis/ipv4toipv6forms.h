#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavlo {

// A UDP port, 0 to 65535, in any form the lenient integer reader takes.
std::optional<std::uint16_t> ReadPort(std::string_view text);

// The six IPv6 addresses that carry one IPv4 host.
struct TIPv4ToIPv6Forms {
    TIPv6Address compatible;
    TIPv6Address mapped;
    TIPv6Address siit;
    TIPv6Address sixToFour;
    TIPv6Address sixOverFour;
    // Only with both a Teredo server and a port.
    std::optional<TIPv6Address> teredo;
};

TIPv4ToIPv6Forms IPv4ToIPv6Forms(
    TIPv4Address host, std::optional<TIPv4Address> server, std::optional<std::uint16_t> port);

} // namespace kavlo
