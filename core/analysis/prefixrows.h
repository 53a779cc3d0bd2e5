#pragma once

#include "core/analysis/rowsink.h"
#include "core/net/prefix.h"

#include <string_view>

// The rows of the tools that answer with prefixes: split, deaggregate and
// aggregate one block a line, reverse one list of zones.
namespace kavlo {

// One block of a list, as CIDR text.
void PrefixRows(const TIPPrefix& prefix, TResultRows& rows);

// How many blocks a split gives, in decimal: it leads the list for people.
TResultRows SplitCountRows(std::string_view count);

// The reverse-DNS zones of an address or a network.
void ReverseZoneRows(const TIPPrefix& network, TRowSink& sink);

} // namespace kavlo
