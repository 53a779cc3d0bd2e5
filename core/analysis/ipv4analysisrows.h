#pragma once

#include "core/analysis/ipv4analysis.h"
#include "core/analysis/resultrow.h"

#include <optional>

namespace kavlo {

// The IPv4 analyzer's outputs in one notation (ntIP, ntDEC, ntHEX, ntBIN):
// the block and class, the address, mask, network, broadcast, host and /30
// subnet counts and the host range, then the network in CIDR form, the
// wildcard mask, the address count and the reverse zones. Without an
// analysis (an input holds no valid text) each shows the invalid-input
// message, and the block line nothing.
TResultRows IPv4AnalysisRows(const std::optional<TIPv4Analysis>& analysis, int notation);

} // namespace kavlo
