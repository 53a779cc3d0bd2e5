#include "core/analysis/ipv4analysisrows.h"

#include "core/analysis/rowtexts.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv4address.h"
#include "core/net/ipv4hosts.h"
#include "core/net/prefixtext.h"

#include <cstdint>
#include <string>

namespace kavlo {

namespace {

// The analyzer's captions, so that one catalogue serves every front end.
constexpr Message kResult{"tfkvipv4analyzer.edoprivate1.caption", "Result"};
constexpr Message kAddress{"tfkvipv4analyzer.lboipaddress.caption", "IP a&ddress"};
constexpr Message kMask{"tfkvipv4analyzer.lbomask.caption", "Mas&k"};
constexpr Message kNetwork{"tfkvipv4analyzer.lbonetwork.caption", "Net&work address"};
constexpr Message kBroadcast{"tfkvipv4analyzer.lbobroadcast.caption", "B&roadcast"};
// The host and subnet counts share one caption.
constexpr Message kHostsSubnets{"tfkvipv4analyzer.lbohn.caption", "&Hosts / Subnets"};
constexpr Message kFirstHost{"tfkvipv4analyzer.lbofirsthost.caption", "&First host"};
constexpr Message kLastHost{"tfkvipv4analyzer.lbolasthost.caption", "&Last host"};
constexpr Message kCidr{"tfkvipv4analyzer.lbocidr.caption", "CIDR"};
constexpr Message kWildcard{"tfkvipv4analyzer.lbowildcard.caption", "Wildcard mask"};
constexpr Message kAddresses{"tfkvipv4analyzer.lboaddresses.caption", "Addresses"};
constexpr Message kReverseZone{"tfkvipv4analyzer.lboreversezone.caption", "Reverse zone"};

struct TRowName {
    Message caption;
    std::string_view key;
};

constexpr TRowName kRows[] = {
    {kResult, "result"},
    {kAddress, "address"},
    {kMask, "mask"},
    {kNetwork, "network"},
    {kBroadcast, "broadcast"},
    {kHostsSubnets, "hosts"},
    {kHostsSubnets, "subnets_30"},
    {kFirstHost, "first_host"},
    {kLastHost, "last_host"},
    // What the command line answers too, after the analyzer's own.
    {kCidr, "cidr"},
    {kWildcard, "wildcard"},
    {kAddresses, "addresses"},
    {kReverseZone, "reverse_zones"},
};

TResultRow Row(const TRowName& name, TRowValue value, std::string text)
{
    TResultRow row;
    row.caption = name.caption;
    row.key = name.key;
    row.value = std::move(value);
    row.text = std::move(text);
    return row;
}

// An address's machine value is its dotted text, whatever the notation shown.
TRowValue AddressValue(const std::optional<TIPv4Address>& address)
{
    return address ? TRowValue(IPv4ToText(*address)) : TRowValue();
}

} // namespace

TResultRows IPv4AnalysisRows(const std::optional<TIPv4Analysis>& analysis, int notation)
{
    TResultRows rows;
    if (!analysis) {
        const std::string invalid(Text(kvlang::rs_invalid_input));
        rows.push_back(Row(kRows[0], {}, {}));
        for (std::size_t i = 1; i < std::size(kRows); ++i)
            rows.push_back(Row(kRows[i], {}, invalid));
        return rows;
    }
    const TIPv4AnalysisTexts texts = IPv4AnalysisTexts(*analysis, notation);
    rows.push_back(Row(kRows[0], texts.resultLine, texts.resultLine));
    rows.push_back(Row(kRows[1], AddressValue(analysis->address), texts.address));
    rows.push_back(Row(kRows[2], AddressValue(analysis->mask), texts.mask));
    rows.push_back(Row(kRows[3], AddressValue(analysis->network), texts.network));
    rows.push_back(Row(kRows[4], AddressValue(analysis->broadcast), texts.broadcast));
    // A /31 or /32 has no hosts of its own: the text names its kind.
    rows.push_back(Row(kRows[5], analysis->hostCount, texts.hosts));
    rows.push_back(Row(kRows[6], analysis->subnetCount, texts.subnets));
    rows.push_back(Row(kRows[7], AddressValue(analysis->firstHost), texts.firstHost));
    rows.push_back(Row(kRows[8], AddressValue(analysis->lastHost), texts.lastHost));
    // The mask read leads with its one-bits, so it is the prefix length.
    const TIPv4Prefix network{analysis->network, analysis->prefixLength};
    const std::string cidr(IPv4PrefixToText(network).View());
    rows.push_back(Row(kRows[9], cidr, cidr));
    // These four are written as routers' access lists and zone files take
    // them, whatever the notation: dotted, and counted in decimal.
    const TIPv4Address wildcard = WildcardMask(analysis->prefixLength);
    rows.push_back(Row(kRows[10], AddressValue(wildcard), IPv4ToText(wildcard)));
    const std::uint64_t addresses = IPv4AddressCount(analysis->prefixLength);
    rows.push_back(Row(kRows[11], addresses, std::to_string(addresses)));
    rows.push_back(Row(kRows[12], TReverseZoneList{network}, ReverseZoneSpanText(network)));
    return rows;
}

} // namespace kavlo
