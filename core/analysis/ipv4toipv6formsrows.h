#pragma once

#include "core/analysis/ipv4toipv6forms.h"
#include "core/analysis/resultrow.h"

#include <optional>

namespace kavlo {

// The converter's six forms in a notation of the analyzer's (ntExpanded to
// ntRfc5952): compatible, mapped, SIIT, 6to4, 6over4 and Teredo, then the
// NAT64 form under its prefix. Without forms (the host holds no valid text),
// for Teredo without both a server and a port, and for NAT64 without a
// prefix that takes the host, a form shows the invalid-input message.
TResultRows IPv4ToIPv6FormsRows(
    const std::optional<TIPv4ToIPv6Forms>& forms, const std::optional<TIPv6Address>& nat64, int notation);

} // namespace kavlo
