#pragma once

#include "core/net/ipv4address.h"

#include <cstdint>

namespace kavlo {

// /31 and /32 have no hosts to share out, so the table stops at /30.
inline constexpr int kFinestSubnetPrefixLength = 30;
// The /30 division of the whole address space has 2^30 subnets; a list stops here.
inline constexpr int kSubnetListLimit = 1024;

// One way of cutting a block into equal subnets.
struct TIPv4SubnetRow {
    int prefixLength = 0;
    TIPv4Address mask;
    std::int64_t hostsPerNet = 0;
    std::int64_t subnets = 0;
    std::int64_t hosts = 0;
    // Usable hosts as a share of the block's addresses, 0 to 100.
    double usablePercent = 0;
};

// The block of `blockPrefixLength` cut into subnets of `prefixLength`;
// both are clamped to 0..30 and the subnets are never larger than the block.
TIPv4SubnetRow SubnetTableRow(int blockPrefixLength, int prefixLength);

struct TIPv4Subnet {
    TIPv4Address network;
    TIPv4Address firstHost;
    TIPv4Address lastHost;
    TIPv4Address broadcast;
};

constexpr TIPv4Subnet SubnetOf(TIPv4Address network, TIPv4Address mask)
{
    return {NetworkAddress(network, mask), FirstHostAddress(network, mask), LastHostAddress(network, mask),
        BroadcastAddress(network, mask)};
}

// The subnet of the same size right after this one; wraps after 255.255.255.255.
constexpr TIPv4Address NextSubnet(TIPv4Address network, TIPv4Address mask)
{
    return {NetworkAddress(network, mask).value + ~mask.value + 1u};
}

// How many of `subnets` a list shows before its limit row.
constexpr int ListedSubnetCount(std::int64_t subnets)
{
    return subnets < 0 ? 0 : subnets < kSubnetListLimit ? static_cast<int>(subnets) : kSubnetListLimit;
}

} // namespace kavlo
