#pragma once

#include "core/analysis/rowsink.h"
#include "core/net/ipv6blocks.h"
#include "core/net/prefix.h"

#include <string>

namespace kavlo {

// How kavlo-cli writes IPv6 addresses for people: RFC 5952 (lower case), or
// one of the analyzer's three notations.
enum TIPv6TextNotation { tnRfc5952, tnExpanded, tnAlternative, tnCompressed };

std::string IPv6Text(const TIPv6Address& address, TIPv6TextNotation notation);

// What kavlo-cli ipv6 answers about a network: the analyzer's range and
// block, and the counts and names a script wants.
struct TIPv6NetworkAnalysis {
    TIPv6Prefix prefix;
    TIPv6Address network;
    TIPv6Address last;
    TIPv6BlockType block = ip6btUnicast;
    // The zone index the address was given with ("eth0"), empty for none.
    std::string zone{};
};

TIPv6NetworkAnalysis AnalyzeIPv6Network(const TIPv6Prefix& prefix);

// The rows, each handed to `sink` as it is made.
void IPv6NetworkRows(const TIPv6NetworkAnalysis& analysis, TIPv6TextNotation notation, TRowSink& sink);

} // namespace kavlo
