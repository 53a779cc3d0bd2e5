#pragma once

#include "core/analysis/resultrow.h"
#include "core/net/ipv4address.h"

#include <optional>

namespace kavlo {

// What the subnet page answers about a range besides its tables: the
// smallest block that holds it (a.b.c.d/nn) and the exact list of blocks
// that covers it, in address order, a blank between two. Without both ends,
// or with the first above the last, both show the invalid-input message.
TResultRows IPv4RangeRows(std::optional<TIPv4Address> first, std::optional<TIPv4Address> last);

} // namespace kavlo
