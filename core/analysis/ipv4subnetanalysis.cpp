#include "core/analysis/ipv4subnetanalysis.h"

#include <algorithm>

namespace kavlo {

std::optional<TIPv4CoveringBlock> CoveringBlock(TIPv4Address from, TIPv4Address to)
{
    if (!(from <= to))
        return std::nullopt;
    const int prefixLength = CommonPrefixLength(from, to);
    return TIPv4CoveringBlock{
        NetworkAddress(from, PrefixToMask(static_cast<std::uint8_t>(prefixLength))), prefixLength};
}

int SubnetRowCount(const TIPv4CoveringBlock& block)
{
    return std::max(0, kFinestSubnetPrefixLength + 1 - block.prefixLength);
}

TIPv4SubnetRow SubnetRow(const TIPv4CoveringBlock& block, int index)
{
    return SubnetTableRow(block.prefixLength, block.prefixLength + index);
}

TIPv4SubnetSequence SubnetsOf(const TIPv4CoveringBlock& block, const TIPv4SubnetRow& row)
{
    return {NetworkAddress(block.network, row.mask), row.mask, row.subnets};
}

} // namespace kavlo
