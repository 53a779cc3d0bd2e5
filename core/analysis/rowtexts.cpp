#include "core/analysis/rowtexts.h"

#include "core/net/reversezones.h"
#include "core/numbers/numbertext.h"

#include <variant>

namespace kavlo {

std::string ReverseZoneText(const TIPPrefix& network, TZoneDot dot)
{
    std::string text;
    AssignReverseZoneText(network, dot, text);
    return text;
}

void AssignReverseZoneText(const TIPPrefix& network, TZoneDot dot, std::string& text)
{
    TReverseZones zones = std::visit([dot](const auto& family) { return TReverseZones(family, dot); }, network);
    text.clear();
    while (const auto zone = zones.Next())
        text.append(text.empty() ? "" : " ").append(*zone);
}

std::string ValueWithUnit(double value, std::string_view unit)
{
    return FormatValue(value, TNumberSeparators{".", ","}) + " " + std::string(unit);
}

} // namespace kavlo
