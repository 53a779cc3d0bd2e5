/*
 * Writes the strings that several calculators put in their rows. Both zone functions visit the
 * prefix variant to build a TReverseZones and draw names from it with Next, one function to the
 * end and the other only once. The count and unit functions pick a notation and leave the digits
 * to shared formatters.
 */
#include "core/analysis/rowtexts.h"

#include "core/net/ipv4notation.h"
#include "core/net/reversezones.h"
#include "core/numbers/numbertext.h"

#include <variant>

namespace kavlo {

std::string ReverseZoneText(const TIPPrefix& network, TZoneDot dot)
{
    TReverseZones zones = std::visit([dot](const auto& family) { return TReverseZones(family, dot); }, network);
    std::string text;
    // Text is empty only before the first name, so blanks fall between names and never lead.
    while (const auto zone = zones.Next())
        text.append(text.empty() ? "" : " ").append(*zone);
    return text;
}

std::string ReverseZoneSpanText(const TIPPrefix& network)
{
    TReverseZones zones = std::visit([](const auto& family) { return TReverseZones(family); }, network);
    // With no zone at all the text stays empty.
    std::string text(zones.Next().value_or(std::string_view()));
    if (zones.Count() > 1)
        text.append(" (+").append(std::to_string(zones.Count() - 1)).append(")");
    return text;
}

std::string IPv4AddressCountText(std::uint64_t addresses, int notation)
{
    if (addresses <= 0xFFFFFFFFu)
        return FormatIPv4Count(static_cast<std::int64_t>(addresses), notation);
    // Only a /0 has more: 2^32, one bit past the 32 the count forms show.
    switch (notation) {
    case ntHEX:
        return FormatIPv4Count(static_cast<std::int64_t>(addresses), notation);
    case ntBIN:
        return "1 " + FormatIPv4Count(static_cast<std::int64_t>(addresses), notation);
    default:
        // ntDEC and ntIP both end here: 2^32 is written 4294967296, since four octets stop at
        // 4294967295.
        return std::to_string(addresses);
    }
}

std::string ValueWithUnit(double value, std::string_view unit)
{
    return FormatValue(value, TNumberSeparators{".", ","}) + " " + std::string(unit);
}

} // namespace kavlo
