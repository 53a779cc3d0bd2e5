#pragma once

#include "core/net/prefix.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavlo {

// The IPv6 subnet page's answer: the subnets of one length inside a
// network, counted exactly, the first ones listed.
struct TIPv6SubnetList {
    // The network the subnets fill, host bits cleared.
    TIPv6Prefix network;
    // How many there are, 1 to 2^128, in decimal.
    std::string count;
    // The first up to kIPv6SubnetListLimit, in address order.
    std::vector<TIPv6Prefix> listed;
    // How many follow the listed ones, in decimal; empty when none do.
    std::string notListed;
};

inline constexpr std::size_t kIPv6SubnetListLimit = 1024;

// None unless the length lies from the prefix's own to 128.
std::optional<TIPv6SubnetList> ListIPv6Subnets(const TIPv6Prefix& prefix, std::uint8_t length);

// The last address of a subnet of the list.
TIPv6Address LastAddressOf(const TIPv6Prefix& subnet);

} // namespace kavlo
