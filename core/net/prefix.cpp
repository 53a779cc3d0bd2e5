/*
 * Derives the network, first address and last address of an IPv6 prefix through IPv6NetworkStart
 * and IPv6NetworkEnd, leaving the prefix passed in unchanged.
 */
#include "core/net/prefix.h"

#include "core/net/ipv6blocks.h"

namespace kavlo {

TIPv6Prefix Network(const TIPv6Prefix& prefix)
{
    return {IPv6NetworkStart(prefix.address, prefix.length), prefix.length};
}

TIPv6Address FirstAddress(const TIPv6Prefix& prefix)
{
    return IPv6NetworkStart(prefix.address, prefix.length);
}

TIPv6Address LastAddress(const TIPv6Prefix& prefix)
{
    return IPv6NetworkEnd(prefix.address, prefix.length);
}

} // namespace kavlo
