#pragma once

#include "core/analysis/resultrow.h"
#include "core/net/prefix.h"

// The rows of a block drawn at random: the block, and a unique local
// prefix's global ID (null for a private IPv4 block), so both kinds of
// answer have the same keys.
namespace kavlo {

void UniqueLocalRows(const TIPv6Prefix& prefix, TResultRows& rows);
void PrivateBlockRows(TIPv4Prefix prefix, TResultRows& rows);

} // namespace kavlo
