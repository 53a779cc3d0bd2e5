#pragma once

#include "core/analysis/ipv4subnetanalysis.h"
#include "core/analysis/resultrow.h"

// kavlo-cli subnets: the subnet table page's rows, and the subnets of one.
namespace kavlo {

// The block that holds the range, in CIDR text: it heads the table for people.
TResultRow SubnetBlockRow(const TIPv4CoveringBlock& block);

// One line of the table under the page's column captions, after the block.
TResultRows SubnetTableRows(const TIPv4CoveringBlock& block, int index);

// One subnet of a row: the page's list, the subnet with its host range and
// broadcast address.
TResultRows SubnetListRows(const TIPv4Subnet& subnet, std::uint8_t length);

} // namespace kavlo
