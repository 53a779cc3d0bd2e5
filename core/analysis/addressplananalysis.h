#pragma once

#include "core/net/addressplan.h"
#include "core/net/prefix.h"
#include "core/net/prefixreader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

// One need as the user typed it: a name and a size. For IPv4 the size is a
// number of usable hosts, for IPv6 a number of /64 networks; "/nn" asks for
// a block of that length in either family.
struct TPlanNeedText {
    std::string name;
    std::string size;
};

enum class TPlanNeedError : std::uint8_t {
    None,
    NoName, // the name is empty
    NotASize, // neither a whole number above 0 nor "/nn" of the family
    TooLarge, // more than any block of the family holds
};

struct TPlanNeed {
    std::string name;
    std::string size; // as typed, trimmed
    std::uint8_t length = 0; // the block it takes

    friend bool operator==(const TPlanNeed&, const TPlanNeed&) = default;
};

struct TPlanOptions {
    bool keepOrder = false; // place in the order given, not largest first
    bool pointToPoint = false; // a /31 holds two hosts and a /32 one (RFC 3021)
};

struct TAddressPlanAnalysis {
    bool ipv6 = false;
    TIPPrefix parent; // its network, host bits cleared
    std::vector<TPlanNeed> needs; // as given
    TAddressPlan plan;
};

// The analysis, or why there is none: the parent's error, else the first
// need that is not one and what is wrong with it.
struct TAddressPlanRead {
    std::optional<TAddressPlanAnalysis> analysis;
    TPrefixError parentError = TPrefixError::None;
    TPlanNeedError needError = TPlanNeedError::None;
    std::size_t need = 0;
};

TAddressPlanRead AnalyzeAddressPlan(
    std::string_view parent, const std::vector<TPlanNeedText>& needs, const TPlanOptions& options);

// "name=size", as a need is given on the command line; none without "=".
std::optional<TPlanNeedText> ReadPlanNeedWord(std::string_view word);

// Needs a line each, "name,size" or "name<TAB>size", as a spreadsheet writes
// them; blank lines and lines starting with "#" are skipped.
struct TPlanNeedLines {
    std::vector<TPlanNeedText> needs;
    // The first line (counted from 1) that is neither a need nor skipped; 0 for none.
    std::size_t badLine = 0;
};
TPlanNeedLines ReadPlanNeedLines(std::string_view text);

} // namespace kavlo
