#include "core/analysis/ipv6networkanalysis.h"

#include "core/analysis/blockmessages.h"
#include "core/analysis/captions.h"
#include "core/analysis/ipv6analysis.h"
#include "core/analysis/rowtexts.h"
#include "core/net/ipv6counts.h"
#include "core/net/ipv6notation.h"
#include "core/net/prefixtext.h"

#include <array>
#include <optional>

namespace kavlo {
namespace {

constexpr unsigned kLengths = 129;

// The counts of every length, made once: a batch asks for them a million times.
struct TLengthCounts {
    std::array<TShortText, kLengths> addresses;
    std::array<std::optional<TShortText>, kLengths> subnets64;
};

const TLengthCounts& LengthCounts()
{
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
        break;
    }
    return IPv6ToRfc5952Text(address).ToString();
}

TIPv6NetworkAnalysis AnalyzeIPv6Network(const TIPv6Prefix& prefix)
{
    const TIPv6Analysis page = AnalyzeIPv6(prefix.address, prefix.length);
    return {prefix, page.first, page.last, page.blockType};
}

void IPv6NetworkRows(const TIPv6NetworkAnalysis& a, TIPv6TextNotation notation, TRowTexts texts, TResultRows& rows)
{
    const bool shown = texts == rtWithTexts;
    const auto address = [&](const Message& caption, std::string_view key, const TIPv6Address& value) {
        rows.push_back({caption, key, value, shown ? IPv6Text(value, notation) : std::string()});
    };
    const unsigned length = std::min<unsigned>(a.prefix.length, kLengths - 1);
    const TLengthCounts& counts = LengthCounts();
    rows.clear();
    address(captions::kIPAddress, "address", a.prefix.address);
    rows.push_back({captions::kPrefixLength, "prefix_length", std::uint64_t{length},
        shown ? std::to_string(length) : std::string()});
    address(captions::kNetworkStart, "network", a.network);
    address(captions::kNetworkEnd, "last", a.last);
    std::string exploded = IPv6ToExplodedText(a.network).ToString();
    rows.push_back({captions::kExploded, "exploded", exploded, shown ? exploded : std::string()});
    const std::string_view addresses = counts.addresses[length].View();
    rows.push_back(
        {captions::kAddresses, "addresses", TStaticText{addresses}, shown ? std::string(addresses) : std::string()});
    const std::optional<TShortText>& subnets = counts.subnets64[length];
    rows.push_back({captions::kSubnets64, "subnets_64",
        subnets ? TRowValue(TStaticText{subnets->View()}) : TRowValue(std::monostate{}),
        !shown    ? std::string()
        : subnets ? subnets->ToString()
                  : std::string("-")});
    const Message& block = IPv6BlockMessage(a.block);
    rows.push_back(
        {.caption = captions::kBlock, .key = "block_id", .value = TStaticText{block.id, true}, .audience = raMachines});
    const std::string_view blockText = Text(block);
    rows.push_back({captions::kBlock, "block", TStaticText{blockText}, shown ? std::string(blockText) : std::string()});
    rows.push_back({captions::kReverseZones, "reverse_zones", TReverseZoneList{a.prefix},
        shown ? ReverseZoneText(a.prefix) : std::string()});
}

} // namespace kavlo
