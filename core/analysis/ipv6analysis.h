#pragma once

#include "core/net/ipv6address.h"
#include "core/net/ipv6blocks.h"
#include "core/net/prefix.h"

#include <cstdint>

namespace kavlo {

// Everything the IPv6 analyzer shows about a network.
struct TIPv6Analysis {
    TIPv6Address first;
    TIPv6Address last;
    TIPv6BlockType blockType = ip6btUnicast;
    // The address as typed and the length, at most 128.
    TIPv6Prefix prefix;
};

// Prefix lengths above 128 keep every bit, as 128 does.
TIPv6Analysis AnalyzeIPv6(const TIPv6Address& address, std::uint8_t prefixLength);

} // namespace kavlo
