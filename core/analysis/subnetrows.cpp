/*
 * Turns a covering block and its subnets into result rows, each pairing a caption and key with a
 * value for machines and its text for people. A table line is worked out by SubnetRow from the
 * block and an index, then headed by the row SubnetBlockRow makes. List rows need no lookup and
 * take the subnet as given.
 */
#include "core/analysis/subnetrows.h"

#include "core/analysis/captions.h"
#include "core/net/prefixtext.h"

#include <cstdio>
#include <string>

namespace kavlo {
namespace {

// The page's share column: two decimals.
std::string Share(double percent)
{
    // A share of 100 takes seven bytes with its terminator, and snprintf would cut a longer number
    // instead of writing past the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", percent);
    return text;
}

std::string Dotted(TIPv4Address address)
{
    return IPv4ToShortText(address).ToString();
}

} // namespace

TResultRow SubnetBlockRow(const TIPv4CoveringBlock& block)
{
    const std::string text(IPv4PrefixToText({block.network, static_cast<std::uint8_t>(block.prefixLength)}).View());
    return {captions::kRange, "covering_block", text, text};
}

TResultRows SubnetTableRows(const TIPv4CoveringBlock& block, int index)
{
    const TIPv4SubnetRow row = SubnetRow(block, index);
    // The signed counts become unsigned for the row value; a negative one would wrap to a huge
    // number.
    const auto count = [](std::int64_t value) { return static_cast<std::uint64_t>(value); };
    TResultRow blockRow = SubnetBlockRow(block);
    // Each line repeats the block for machines only, because people see it once above the table.
    blockRow.audience = raMachines;
    return {
        blockRow,
        {captions::kColumnMask, "mask", row.mask, Dotted(row.mask)},
        {captions::kColumnCidr, "prefix_length", count(row.prefixLength), "/" + std::to_string(row.prefixLength)},
        {captions::kColumnHostsPerNet, "hosts_per_net", count(row.hostsPerNet), std::to_string(row.hostsPerNet)},
        {captions::kColumnSubnets, "subnets", count(row.subnets), std::to_string(row.subnets)},
        {captions::kColumnHosts, "hosts", count(row.hosts), std::to_string(row.hosts)},
        {captions::kColumnShare, "usable_percent", row.usablePercent, Share(row.usablePercent)},
    };
}

TResultRows SubnetListRows(const TIPv4Subnet& subnet, std::uint8_t length)
{
    // The caller supplies the length, which must be the one the subnet was cut with: the hosts and
    // broadcast below don't depend on it, so a wrong one would contradict them.
    const std::string prefix(IPv4PrefixToText({subnet.network, length}).View());
    return {
        {captions::kBlock, "prefix", prefix, prefix},
        {captions::kFirstHost, "first_host", subnet.firstHost, Dotted(subnet.firstHost)},
        {captions::kLastHost, "last_host", subnet.lastHost, Dotted(subnet.lastHost)},
        {captions::kBroadcast, "broadcast", subnet.broadcast, Dotted(subnet.broadcast)},
    };
}

} // namespace kavlo
