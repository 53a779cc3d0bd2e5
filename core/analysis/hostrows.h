#pragma once

#include "core/analysis/resultrow.h"
#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

// The row of one address of a list (the usable hosts of a network), reused
// from line to line.
namespace kavlo {

void HostRows(TIPv4Address address, TRowTexts texts, TResultRows& rows);
void HostRows(const TIPv6Address& address, TRowTexts texts, TResultRows& rows);

} // namespace kavlo
