#pragma once

#include "core/net/prefix.h"
#include "core/net/reversezones.h"

#include <string>
#include <string_view>

// Texts that rows of several calculators share.
namespace kavlo {

// The reverse-DNS names of a network, one after the other with a blank
// between them: a block for people puts each on a line of its own.
std::string ReverseZoneText(const TIPPrefix& network, TZoneDot dot = zdRelative);

// A level or rate as the command line shows it: "." as decimal point,
// whatever the language, and its unit after a blank.
std::string ValueWithUnit(double value, std::string_view unit);

} // namespace kavlo
