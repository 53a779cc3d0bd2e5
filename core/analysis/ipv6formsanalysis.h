#pragma once

#include "core/analysis/ipv4toipv6forms.h"
#include "core/analysis/rowsink.h"
#include "core/net/prefix.h"

#include <optional>

namespace kavlo {

// A Teredo server and the client's UDP port, given together or not at all.
struct TTeredoServer {
    TIPv4Address server;
    std::uint16_t port = 0;
};

// What kavlo-cli forms answers: the converter page's six forms of a host,
// and the NAT64 form it lacks.
struct TIPv6FormsAnalysis {
    TIPv4ToIPv6Forms forms;
    std::optional<TIPv6Address> nat64;
};

TIPv6FormsAnalysis AnalyzeIPv6Forms(
    TIPv4Address host, const std::optional<TTeredoServer>& teredo, const TIPv6Prefix& nat64Prefix);

// The forms in RFC 5952 text; a form the host has none of is null, "-" for people.
void IPv6FormsRows(const TIPv6FormsAnalysis& analysis, TRowSink& sink);

} // namespace kavlo
