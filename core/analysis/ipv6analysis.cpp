#include "core/analysis/ipv6analysis.h"

#include <algorithm>

namespace kavlo {

TIPv6Analysis AnalyzeIPv6(const TIPv6Address& address, std::uint8_t prefixLength)
{
    return {IPv6NetworkStart(address, prefixLength), IPv6NetworkEnd(address, prefixLength),
        IPv6BlockType(address, prefixLength), {address, std::min<std::uint8_t>(prefixLength, 128)}};
}

} // namespace kavlo
