/*
 * Answers questions about one IPv6 network: its range, block, counts, reverse zones and
 * solicited-node address. AnalyzeIPv6Network takes the range and block from the analyzer's own
 * calculation, and IPv6NetworkRows turns the result into rows, writing texts only when the sink
 * wants them. The counts depend on the prefix length alone, so they come from a table filled on
 * first use and shared by later calls.
 */
#include "core/analysis/ipv6networkanalysis.h"

#include "core/analysis/blockmessages.h"
#include "core/analysis/captions.h"
#include "core/analysis/ipv6analysis.h"
#include "core/analysis/rowtexts.h"
#include "core/net/eui64.h"
#include "core/net/ipv6counts.h"
#include "core/net/ipv6notation.h"
#include "core/net/prefixtext.h"

#include <array>
#include <optional>

namespace kavlo {
namespace {

// Prefix lengths run from 0 to 128, both included.
constexpr unsigned kLengths = 129;

// The counts of every length, made once: a batch asks for them a million times.
struct TLengthCounts {
    std::array<TShortText, kLengths> addresses;
    std::array<std::optional<TShortText>, kLengths> subnets64;
};

const TLengthCounts& LengthCounts()
{
    // A function-local static is built on the first call, once even when threads race for it, and
    // lives to the end of the program. The count rows rely on that: they hold views into these
    // texts, not texts of their own.
    static const TLengthCounts counts = [] {
        TLengthCounts made;
        for (unsigned length = 0; length < kLengths; ++length) {
            made.addresses[length] = IPv6AddressCountText(static_cast<std::uint8_t>(length));
            made.subnets64[length] = IPv6Subnet64CountText(static_cast<std::uint8_t>(length));
        }
        return made;
    }();
    return counts;
}

// Written into `text`'s own room: the rows of a batch line are the same
// ones from line to line, and a text moved in would give that room away,
// so that every longer text after it allocates again.
void AssignIPv6Text(const TIPv6Address& address, TIPv6TextNotation notation, std::string& text)
{
    // The RFC 5952 text is copied straight from its short buffer; the other notations go through a
    // temporary string.
    if (notation == tnRfc5952)
        text.assign(IPv6ToRfc5952Text(address).View());
    else
        text.assign(IPv6Text(address, notation));
}

} // namespace

std::string IPv6Text(const TIPv6Address& address, TIPv6TextNotation notation)
{
    switch (notation) {
    case tnExpanded:
        return IPv6ToExpandedText(address);
    case tnAlternative:
        return IPv6ToAlternativeText(address);
    case tnCompressed:
        return IPv6ToCompressedText(address);
    case tnRfc5952:
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return IPv6ToRfc5952Text(address).ToString();
}

TIPv6NetworkAnalysis AnalyzeIPv6Network(const TIPv6Prefix& prefix)
{
    const TIPv6Analysis page = AnalyzeIPv6(prefix.address, prefix.length);
    // The zone stays empty here, since a prefix has none; a caller that knows it sets it
    // afterwards.
    return {prefix, page.first, page.last, page.blockType};
}

void IPv6NetworkRows(const TIPv6NetworkAnalysis& a, TIPv6TextNotation notation, TRowSink& sink)
{
    TRowFiller fill(sink);
    const bool shown = fill.WithTexts();
    const auto address = [&](const Message& caption, std::string_view key, const TIPv6Address& value) {
        TResultRow& row = fill.Add(caption, key, value);
        if (shown)
            AssignIPv6Text(value, notation, row.text);
    };
    // The length indexes the count tables, so one above 128 is brought down to 128 to stay inside
    // them.
    const unsigned length = std::min<unsigned>(a.prefix.length, kLengths - 1);
    const TLengthCounts& counts = LengthCounts();
    address(captions::kIPAddress, "address", a.prefix.address);
    // Kept as typed: a link's name means nothing to the calculation.
    if (a.zone.empty()) {
        fill.Add(captions::kZone, "zone", std::monostate{});
    } else {
        TResultRow& zone = fill.AddText(captions::kZone, "zone", a.zone);
        if (shown)
            zone.text = a.zone;
    }
    TResultRow& prefixLength = fill.Add(captions::kPrefixLength, "prefix_length", std::uint64_t{length});
    if (shown)
        prefixLength.text = std::to_string(length);
    address(captions::kNetworkStart, "network", a.network);
    address(captions::kNetworkEnd, "last", a.last);
    // Made from the network address, so host bits in the given address do not show here, though
    // they do in the address row.
    TResultRow& exploded = fill.Add(captions::kExploded, "exploded", TExplodedIPv6{a.network});
    if (shown)
        exploded.text = IPv6ToExplodedText(a.network).View();
    const std::string_view addresses = counts.addresses[length].View();
    TResultRow& addressCount = fill.Add(captions::kAddresses, "addresses", TStaticText{addresses, true});
    if (shown)
        addressCount.text = addresses;
    const std::optional<TShortText>& subnets = counts.subnets64[length];
    // Starts as null and gets a value only where the table has a /64 count for this length; people
    // then see "-" in place of a number.
    TResultRow& subnetCount = fill.Add(captions::kSubnets64, "subnets_64", std::monostate{});
    if (subnets)
        subnetCount.value = TStaticText{subnets->View(), true};
    if (shown)
        subnetCount.text.assign(subnets ? subnets->View() : std::string_view("-"));
    const Message& block = IPv6BlockMessage(a.block);
    // The block takes two rows under one caption: its message id, marked raMachines and given no
    // text, and its name.
    fill.Add(captions::kBlock, "block_id", TStaticText{block.id, true}, raMachines);
    const TStaticText blockText = BlockNameText(block);
    TResultRow& blockName = fill.Add(captions::kBlock, "block", blockText);
    if (shown)
        blockName.text = blockText.text;
    TResultRow& zones = fill.Add(captions::kReverseZones, "reverse_zones", TReverseZoneList{a.prefix});
    if (shown)
        AssignReverseZoneText(a.prefix, zdRelative, zones.text);
    // A multicast address joins no solicited-node group.
    const bool multicast = a.prefix.address.bytes[0] == 0xFF;
    TResultRow& solicited = fill.Add(captions::kSolicitedNode, "solicited_node", std::monostate{});
    // Built from the address as given, not from the network's first address, because the group
    // follows from the low 24 bits: 2001:db8::1 gives ff02::1:ff00:1. For a multicast address such
    // as ff02::1 the value stays null and no text is written.
    if (!multicast)
        solicited.value = SolicitedNodeAddress(a.prefix.address);
    if (shown && !multicast)
        AssignIPv6Text(SolicitedNodeAddress(a.prefix.address), notation, solicited.text);
}

} // namespace kavlo
