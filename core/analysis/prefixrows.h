#pragma once

#include "core/analysis/resultrow.h"
#include "core/net/prefix.h"

#include <string_view>

// The rows of the tools that answer with prefixes: split, deaggregate and
// aggregate one block a line, reverse one list of zones.
namespace kavlo {

// One block of a list, as CIDR text.
void PrefixRows(const TIPPrefix& prefix, TResultRows& rows);

// How many blocks a split gives, in decimal: it leads the list for people.
TResultRows SplitCountRows(std::string_view count);

// The reverse-DNS zones of an address or a network. An IPv4 block longer
// than /24 has its PTR records in its /24's zone, and a /25 to /31 is
// delegated as one RFC 2317 classless zone: both lead its answer. Other
// blocks have neither; for them the two rows are null and only for machines,
// so people read what they always did.
void ReverseZoneRows(const TIPPrefix& network, TRowTexts texts, TZoneDot dot, TResultRows& rows);

} // namespace kavlo
