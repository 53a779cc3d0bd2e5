#pragma once

#include "core/net/prefix.h"
#include "core/net/reversezones.h"

#include <cstdint>
#include <string>
#include <string_view>

// Texts that rows of several calculators share.
namespace kavlo {

// The reverse-DNS names of a network, one after the other with a blank
// between them: a block for people puts each on a line of its own.
std::string ReverseZoneText(const TIPPrefix& network, TZoneDot dot = zdRelative);

// The same names for a short field: the one name, or the first and how many
// follow it ("0.10.in-addr.arpa (+127)"); they run on without a gap.
std::string ReverseZoneSpanText(const TIPPrefix& network);

// An IPv4 network's address count in a notation of the analyzer (ntIP,
// ntDEC, ntHEX, ntBIN): a /0's 2^32 needs a 33rd bit.
std::string IPv4AddressCountText(std::uint64_t addresses, int notation);

// A level or rate as the command line shows it: "." as decimal point,
// whatever the language, and its unit after a blank.
std::string ValueWithUnit(double value, std::string_view unit);

} // namespace kavlo
