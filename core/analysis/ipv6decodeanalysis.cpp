/*
 * Turns an IPv6 address into rows that tell what it carries under the embedding schemes.
 * AnalyzeIPv6Decode keeps the address beside what DecodeIPv6 found in it, and IPv6DecodeRows hands
 * that to a sink row by row. A scheme without a match still gets its row, with a null value, so
 * the order and number of rows added do not depend on the address. Texts for people are filled in
 * only when the sink asks for them.
 */
#include "core/analysis/ipv6decodeanalysis.h"

#include "core/analysis/captions.h"
#include "core/net/prefixtext.h"
#include "core/numbers/hexdigits.h"

#include <string>

namespace kavlo {
namespace {

// Four hex digits, the highest nibble first, leading zeros kept: 0x8000 gives "0x8000" and 5 gives
// "0x0005". The mask keeps the index within the sixteen digits.
void AssignFlagsText(std::uint16_t flags, std::string& text)
{
    text.assign("0x");
    for (int shift = 12; shift >= 0; shift -= 4)
        text.push_back(kLowerHexDigits[(flags >> shift) & 0xF]);
}

// Inlined at each of the nine rows of a batch line.
[[gnu::always_inline]] inline void IPv4Row(TRowFiller& fill, bool withTexts, const Message& caption,
    std::string_view key, const TIPv4Address* value, const Message& group = {})
{
    TResultRow& row = value ? fill.Add(caption, key, *value) : fill.Add(caption, key, std::monostate{});
    if (!group.id.empty())
        row.group = group;
    if (value && withTexts)
        row.text.assign(IPv4ToShortText(*value).View());
}

const TIPv4Address* ValueOrNone(const std::optional<TIPv4Address>& value)
{
    // The pointer leads into the optional itself, so it holds only as long as the analysis the
    // optional belongs to.
    return value ? &*value : nullptr;
}

} // namespace

TIPv6DecodeAnalysis AnalyzeIPv6Decode(const TIPv6Address& address, const TIPv6Prefix& nat64Prefix)
{
    return {address, DecodeIPv6(address, nat64Prefix)};
}

bool CarriesNothing(const TIPv6Embedded& e)
{
    return !e.ipv4Mapped && !e.ipv4Compatible && !e.siit && !e.sixToFour && !e.teredo && !e.nat64 && !e.isatap
           && !e.mac;
}

void IPv6DecodeRows(const TIPv6DecodeAnalysis& analysis, TRowSink& sink)
{
    TRowFiller fill(sink);
    const bool shown = fill.WithTexts();
    const TIPv6Embedded& e = analysis.embedded;
    TResultRow& address = fill.Add(captions::kIPAddress, "address", analysis.address);
    if (shown)
        address.text.assign(IPv6ToRfc5952Text(analysis.address).View());
    IPv4Row(fill, shown, captions::kMapped, "ipv4_mapped", ValueOrNone(e.ipv4Mapped));
    IPv4Row(fill, shown, captions::kCompatible, "ipv4_compatible", ValueOrNone(e.ipv4Compatible));
    IPv4Row(fill, shown, captions::kSiit, "siit", ValueOrNone(e.siit));
    IPv4Row(fill, shown, captions::kSixToFour, "sixtofour", ValueOrNone(e.sixToFour));
    // The Teredo parts stand on one line for people, under the form's caption.
    const std::optional<TTeredoParts>& teredo = e.teredo;
    IPv4Row(fill, shown, captions::kServer, "teredo_server", teredo ? &teredo->server : nullptr, captions::kTeredo);
    IPv4Row(fill, shown, captions::kClient, "teredo_client", teredo ? &teredo->client : nullptr, captions::kTeredo);
    // The value is widened to 64 bits because rows hold numbers in that type; the group is set
    // below in either case, so a null port stays with the other Teredo rows.
    TResultRow& port = teredo ? fill.Add(captions::kPort, "teredo_port", std::uint64_t{teredo->port})
                              : fill.Add(captions::kPort, "teredo_port", std::monostate{});
    port.group = captions::kTeredo;
    if (teredo && shown)
        port.text = std::to_string(teredo->port);
    TResultRow& flags = teredo ? fill.Add(captions::kFlags, "teredo_flags", std::uint64_t{teredo->flags})
                               : fill.Add(captions::kFlags, "teredo_flags", std::monostate{});
    flags.group = captions::kTeredo;
    if (teredo && shown)
        AssignFlagsText(teredo->flags, flags.text);
    IPv4Row(fill, shown, captions::kNat64, "nat64", ValueOrNone(e.nat64));
    IPv4Row(fill, shown, captions::kIsatap, "isatap", ValueOrNone(e.isatap));
    if (e.mac) {
        const TShortText mac = MacToText(*e.mac);
        TResultRow& row = fill.AddText(captions::kMac, "mac", mac.View());
        if (shown)
            row.text.assign(mac.View());
    } else {
        fill.Add(captions::kMac, "mac", std::monostate{});
    }
}

TResultRows IPv6DecodeRows(const TIPv6DecodeAnalysis& analysis)
{
    TRowList list;
    IPv6DecodeRows(analysis, list);
    // The rows are a member of a local, which a plain return would copy; the move hands them over.
    return std::move(list.rows);
}

} // namespace kavlo
