#pragma once

#include "core/analysis/rowsink.h"
#include "core/net/ipv6decode.h"

namespace kavlo {

// What kavlo-cli decode answers: the address, and what each scheme it
// matches carries.
struct TIPv6DecodeAnalysis {
    TIPv6Address address;
    TIPv6Embedded embedded;
};

TIPv6DecodeAnalysis AnalyzeIPv6Decode(const TIPv6Address& address, const TIPv6Prefix& nat64Prefix);

// A scheme the address does not match is null, with no text: a block for
// people leaves it out.
void IPv6DecodeRows(const TIPv6DecodeAnalysis& analysis, TRowSink& sink);
// The same rows kept, for a page.
TResultRows IPv6DecodeRows(const TIPv6DecodeAnalysis& analysis);

// Whether the address carries nothing under any scheme.
bool CarriesNothing(const TIPv6Embedded& embedded);

} // namespace kavlo
