#pragma once

#include "core/analysis/ipv6analysis.h"
#include "core/analysis/resultrow.h"

#include <optional>

namespace kavlo {

// The IPv6 analyzer's outputs in one notation (ntExpanded, ntAlternative,
// ntCompressed): the block, the first and the last address of the network,
// then what the command line answers too: the address and /64 counts, the
// ip6.arpa zones (a blank between two) and what the address carries under
// each embedding scheme it matches ("; " between two). Without an analysis
// (an input holds no valid text) the outputs show the invalid-input message
// and the block nothing.
TResultRows IPv6AnalysisRows(const std::optional<TIPv6Analysis>& analysis, int notation);

} // namespace kavlo
