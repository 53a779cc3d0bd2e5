#include "core/analysis/rowtexts.h"

#include "core/net/reversezones.h"
#include "core/numbers/numbertext.h"

#include <variant>

namespace kavlo {

std::string ReverseZoneText(const TIPPrefix& network, TZoneDot dot)
{
    TReverseZones zones = std::visit([dot](const auto& family) { return TReverseZones(family, dot); }, network);
    std::string text;
    while (const auto zone = zones.Next())
        text.append(text.empty() ? "" : " ").append(*zone);
    return text;
}

std::string ValueWithUnit(double value, std::string_view unit)
{
    return FormatValue(value, TNumberSeparators{".", ","}) + " " + std::string(unit);
}

} // namespace kavlo
