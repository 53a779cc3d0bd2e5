/*
 * Turns prefixes, split counts and reverse-DNS zones into result rows. PrefixRows and
 * ReverseZoneRows refill the caller's list, dropping what it held, while SplitCountRows returns a
 * new one.
 */
#include "core/analysis/prefixrows.h"

#include "core/analysis/captions.h"
#include "core/analysis/rowtexts.h"
#include "core/net/prefixtext.h"

#include <optional>
#include <variant>

namespace kavlo {

void PrefixRows(const TIPPrefix& prefix, TResultRows& rows)
{
    // The branch is chosen at compile time for each address family, and both return the same text
    // type, as std::visit requires.
    const TShortText text = std::visit(
        [](const auto& family) {
            if constexpr (std::is_same_v<std::decay_t<decltype(family)>, TIPv4Prefix>)
                return IPv4PrefixToText(family);
            else
                return IPv6PrefixToText(family);
        },
        prefix);
    rows.clear();
    rows.push_back({captions::kBlock, "prefix", text.ToString(), text.ToString()});
}

TResultRows SplitCountRows(std::string_view count)
{
    // The count stays a string of digits, so one beyond 64 bits loses nothing.
    return {{.caption = captions::kCount,
        .key = "count",
        .value = TDecimalCount{std::string(count)},
        .text = std::string(count),
        .audience = raPeople}};
}

namespace {

// Without a zone the row is still added, holding null, so the key is present in every answer; the
// caller decides whether people see the empty row.
void ZoneRow(TRowFiller& fill, const Message& caption, std::string_view key, const std::optional<TShortText>& zone,
    TRowAudience audienceOfNone)
{
    if (zone) {
        TResultRow& row = fill.AddText(caption, key, zone->View());
        row.text = zone->View();
    } else {
        fill.Add(caption, key, std::monostate{}, audienceOfNone);
    }
}

} // namespace

void ReverseZoneRows(const TIPPrefix& network, TRowTexts texts, TZoneDot dot, TResultRows& rows)
{
    TRowFiller fill(rows);
    // Null for an IPv6 network, which leaves both zone rows null and for machines only.
    const auto* ipv4 = std::get_if<TIPv4Prefix>(&network);
    const std::optional<TShortText> parent = ipv4 ? IPv4ParentZone(*ipv4, dot) : std::nullopt;
    // A /32 has a parent zone but is delegated as no classless zone: people
    // see that it has none.
    ZoneRow(fill, captions::kParentZone, "parent_zone", parent, raMachines);
    ZoneRow(fill, captions::kClasslessZone, "classless_zone", ipv4 ? IPv4ClasslessZone(*ipv4, dot) : std::nullopt,
        parent ? raEveryone : raMachines);
    // The row stores the network instead of its zone names; the names are joined into text only
    // when the caller wants texts. No row may be added before the text is set, since growing the
    // list could move this one.
    TResultRow& zones = fill.Add(captions::kReverseZones, "reverse_zones", TReverseZoneList{network, dot});
    if (texts == rtWithTexts)
        zones.text = ReverseZoneText(network, dot);
}

} // namespace kavlo
