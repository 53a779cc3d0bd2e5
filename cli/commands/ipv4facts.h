#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv4blocks.h"
#include "core/net/prefix.h"

#include <cstdint>

namespace kavlo::cli {

// Everything kavlo-cli ipv4 shows about one prefix.
struct TIPv4Facts {
    TIPv4Prefix prefix;
    TIPv4Address mask;
    TIPv4Address network;
    TIPv4Address broadcast;
    std::uint64_t addresses = 0;
    std::uint64_t hosts = 0;
    TIPv4Address firstHost;
    TIPv4Address lastHost;
    std::int64_t subnets30 = 0;
    char addressClass = 'A';
    TIPv4BlockType block = ip4btNone;
};

// The page's analysis, with the hosts counted as RFC 3021 counts them: the
// page has no hosts for /31 and /32, a script wants the addresses to use.
TIPv4Facts IPv4Facts(TIPv4Prefix prefix);

} // namespace kavlo::cli
