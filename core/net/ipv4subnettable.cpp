/*
 * Computes one row of the subnet table, clamping both prefix lengths first so that the later shift
 * count is never negative.
 */
#include "core/net/ipv4subnettable.h"

#include "core/net/ipv4blocks.h"

#include <algorithm>

namespace kavlo {

TIPv4SubnetRow SubnetTableRow(int blockPrefixLength, int prefixLength)
{
    const int block = std::clamp(blockPrefixLength, 0, kFinestSubnetPrefixLength);
    const int prefix = std::clamp(prefixLength, block, kFinestSubnetPrefixLength);
    const std::int64_t blockSize = InverseMaskValue(PrefixToMask(static_cast<std::uint8_t>(block))) + 1;

    TIPv4SubnetRow row;
    row.prefixLength = prefix;
    row.mask = PrefixToMask(static_cast<std::uint8_t>(prefix));
    row.hostsPerNet = HostCount(row.mask);
    // A /24 cut into /26 gives 1 << 2 = 4 subnets of 62 hosts: 248 of 256 addresses, 96.875
    // percent.
    row.subnets = std::int64_t{1} << (prefix - block);
    row.hosts = row.subnets * row.hostsPerNet;
    row.usablePercent = static_cast<double>(row.hosts) / static_cast<double>(blockSize) * 100.0;
    return row;
}

} // namespace kavlo
