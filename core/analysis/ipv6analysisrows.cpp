#include "core/analysis/ipv6analysisrows.h"

#include "core/analysis/captions.h"
#include "core/analysis/ipv6decodeanalysis.h"
#include "core/analysis/rowtexts.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv6counts.h"
#include "core/net/ipv6notation.h"
#include "core/net/nat64.h"
#include "core/net/prefixtext.h"

#include <string>

namespace kavlo {

namespace {

// The analyzer's captions, so that one catalogue serves every front end.
constexpr Message kResult{"tfkvipv6analyzer.edoprivate1.caption", "Result"};
constexpr Message kNetworkStart{"tfkvipv6analyzer.lbonetworkstart.caption", "Network &start"};
constexpr Message kNetworkEnd{"tfkvipv6analyzer.lbonetworkend.caption", "Network &end"};
constexpr Message kAddresses{"tfkvipv6analyzer.lboaddresses.caption", "Addresses"};
constexpr Message kSubnets64{"tfkvipv6analyzer.lbosubnets64.caption", "/64 networks"};
constexpr Message kReverseZone{"tfkvipv6analyzer.lboreversezone.caption", "Reverse zone"};
constexpr Message kEmbedded{"tfkvipv6analyzer.lboembedded.caption", "Embedded"};

TResultRow Row(const Message& caption, std::string_view key, TRowValue value, std::string text)
{
    TResultRow row;
    row.caption = caption;
    row.key = key;
    row.value = std::move(value);
    row.text = std::move(text);
    return row;
}

// An address's machine value is its RFC 5952 text, whatever the notation shown.
TResultRow AddressRow(const Message& caption, std::string_view key, const TIPv6Address& address, int notation)
{
    return Row(caption, key, std::string(IPv6ToRfc5952Text(address).View()), FormatIPv6(address, notation));
}

// What the address carries, one scheme after the other: "Mapped: 192.0.2.1",
// a Teredo address's parts on one line under its caption, as the command
// line writes them.
std::string EmbeddedText(const TIPv6Address& address)
{
    const TResultRows decoded = IPv6DecodeRows(AnalyzeIPv6Decode(address, kNAT64WellKnownPrefix));
    std::string text;
    const auto caption = [](const Message& message) { return WithoutMnemonic(Text(message)); };
    // The first row is the address itself.
    for (std::size_t i = 1; i < decoded.size(); ++i) {
        const TResultRow& row = decoded[i];
        std::string part;
        if (!row.group.id.empty()) {
            for (; i < decoded.size() && decoded[i].group.id == row.group.id; ++i)
                if (!decoded[i].text.empty())
                    part.append(part.empty() ? "" : ", ")
                        .append(caption(decoded[i].caption))
                        .append(" ")
                        .append(decoded[i].text);
            --i;
            if (!part.empty())
                part.insert(0, caption(row.group) + ": ");
        } else if (!row.text.empty()) {
            part = caption(row.caption) + ": " + row.text;
        }
        if (!part.empty())
            text.append(text.empty() ? "" : "; ").append(part);
    }
    return text.empty() ? caption(captions::kNone) : text;
}

} // namespace

TResultRows IPv6AnalysisRows(const std::optional<TIPv6Analysis>& analysis, int notation)
{
    if (!analysis) {
        const std::string invalid(Text(kvlang::rs_invalid_input));
        return {Row(kResult, "block", {}, {}), Row(kNetworkStart, "network", {}, invalid),
            Row(kNetworkEnd, "last", {}, invalid), Row(kAddresses, "addresses", {}, invalid),
            Row(kSubnets64, "subnets_64", {}, invalid), Row(kReverseZone, "reverse_zones", {}, invalid),
            Row(kEmbedded, "embedded", {}, invalid)};
    }
    const std::string block(IPv6BlockTypeName(analysis->blockType));
    TResultRows rows{Row(kResult, "block", block, block),
        AddressRow(kNetworkStart, "network", analysis->first, notation),
        AddressRow(kNetworkEnd, "last", analysis->last, notation)};
    const std::uint8_t length = analysis->prefix.length;
    const std::string addresses(IPv6AddressCountText(length).View());
    rows.push_back(Row(kAddresses, "addresses", TDecimalCount{addresses}, addresses));
    // Longer prefixes than /64 hold no /64 network.
    if (const std::optional<TShortText> subnets = IPv6Subnet64CountText(length)) {
        const std::string count(subnets->View());
        rows.push_back(Row(kSubnets64, "subnets_64", TDecimalCount{count}, count));
    } else {
        rows.push_back(Row(kSubnets64, "subnets_64", {}, "-"));
    }
    const TIPv6Prefix network{analysis->first, length};
    rows.push_back(Row(kReverseZone, "reverse_zones", TReverseZoneList{network}, ReverseZoneText(network)));
    TResultRow embedded = Row(kEmbedded, "embedded", {}, EmbeddedText(analysis->prefix.address));
    // The decoded parts are the decode command's rows; here they are one line.
    embedded.audience = raPeople;
    rows.push_back(std::move(embedded));
    return rows;
}

} // namespace kavlo
