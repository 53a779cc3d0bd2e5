#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv4blocks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kavlo {

// What the host count of a network is: a number of usable hosts, or one of
// the two networks too small to have any.
enum THostCountKind {
    hcHosts,
    hcPointToPoint, // a /31
    hcSingleHost, // a /32
};

// Everything the IPv4 analyzer shows about an address under a mask.
struct TIPv4Analysis {
    TIPv4Address address;
    TIPv4Address mask;
    std::uint8_t prefixLength = 0;
    TIPv4Address network;
    TIPv4Address broadcast;
    THostCountKind hostCountKind = hcHosts;
    // Usable hosts for hcHosts, 0 for the other kinds.
    std::int64_t hostCount = 0;
    // The /30 networks that fit in the network; 0 for /31 and /32.
    std::int64_t subnetCount = 0;
    // Only where the network has hosts of its own (hcHosts).
    std::optional<TIPv4Address> firstHost;
    std::optional<TIPv4Address> lastHost;
    TIPv4BlockType blockType = ip4btNone;
    char addressClass = 'A';
};

// A mask that is not one is used bit by bit, as the network arithmetic does.
TIPv4Analysis AnalyzeIPv4(TIPv4Address address, TIPv4Address mask);

// The analysis as the analyzer's outputs show it in one notation.
struct TIPv4AnalysisTexts {
    std::string address;
    std::string mask;
    std::string network;
    std::string broadcast;
    std::string hosts;
    std::string subnets;
    std::string firstHost;
    std::string lastHost;
    // The block name, " / " when there is one, then the class.
    std::string resultLine;
};

TIPv4AnalysisTexts IPv4AnalysisTexts(const TIPv4Analysis& analysis, int notation);

} // namespace kavlo
