#pragma once

#include "core/analysis/ipv4toipv6forms.h"
#include "core/analysis/resultrow.h"

#include <optional>

namespace kavlo {

// The converter's six forms as it shows them, expanded: compatible, mapped,
// SIIT, 6to4, 6over4 and Teredo. Without forms (the host holds no valid
// text), and for Teredo without both a server and a port, a form shows the
// invalid-input message.
TResultRows IPv4ToIPv6FormsRows(const std::optional<TIPv4ToIPv6Forms>& forms);

} // namespace kavlo
