#include "cli/commands/zonenames.h"

namespace kavlo::cli {

std::vector<std::string> ZoneNames(TReverseZones zones)
{
    std::vector<std::string> names;
    while (const auto zone = zones.Next())
        names.push_back(std::string(*zone));
    return names;
}

} // namespace kavlo::cli
