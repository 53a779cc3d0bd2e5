#pragma once

#include "core/analysis/ipv4analysis.h"
#include "core/analysis/rowsink.h"
#include "core/net/prefix.h"

#include <cstdint>

namespace kavlo {

// What kavlo-cli ipv4 answers about a network: the analyzer's analysis, and
// the counts a script wants, the hosts counted as RFC 3021 counts them (the
// page has no hosts for /31 and /32, a script wants the addresses to use).
struct TIPv4NetworkAnalysis {
    TIPv4Prefix prefix;
    TIPv4Address mask;
    TIPv4Address wildcard;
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

TIPv4NetworkAnalysis AnalyzeIPv4Network(TIPv4Prefix prefix);

// The rows in a notation of the analyzer (ntIP, ntDEC, ntHEX, ntBIN), each
// handed to `sink` as it is made: a batch asks a million times.
void IPv4NetworkRows(const TIPv4NetworkAnalysis& analysis, int notation, TRowSink& sink);

} // namespace kavlo
