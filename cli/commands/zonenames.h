#pragma once

#include "core/net/reversezones.h"

#include <string>
#include <vector>

namespace kavlo::cli {

// Every name of the zones, in order, for a text block or a JSON array.
std::vector<std::string> ZoneNames(TReverseZones zones);

} // namespace kavlo::cli
