#include "core/analysis/ipv4networkanalysis.h"

#include "core/analysis/blockmessages.h"
#include "core/analysis/captions.h"
#include "core/analysis/rowtexts.h"
#include "core/kvlang.h"
#include "core/kvstruct/ipv4notation.h"
#include "core/prefixes/ipv4hosts.h"

#include <string>

namespace kavlo {
namespace {

// The analyzer's host line: a count, with the page's words for the two
// networks too small to have a network and a broadcast address of their own.
std::string HostsText(const TIPv4NetworkAnalysis& analysis, int notation)
{
    std::string text = FormatIPv4Count(static_cast<std::int64_t>(analysis.hosts), notation);
    if (analysis.prefix.length == 31)
        text.append(" (").append(Text(kvlang::rs_point_to_point)).append(")");
    else if (analysis.prefix.length == 32)
        text.append(" (").append(Text(kvlang::rs_single_host)).append(")");
    return text;
}

std::string AddressesText(std::uint64_t addresses, int notation)
{
    // 2^32 addresses of a /0 do not fit the page's 32-bit count forms.
    if (addresses > 0xFFFFFFFFu && notation != ntHEX && notation != ntBIN)
        return std::to_string(addresses);
    return FormatIPv4Count(static_cast<std::int64_t>(addresses), notation);
}

std::string ResultLine(const TIPv4NetworkAnalysis& analysis)
{
    std::string line(IPv4BlockTypeName(analysis.block));
    if (!line.empty())
        line.append(" / ");
    line.append(Text(kvlang::rs_class));
    line.push_back(analysis.addressClass);
    return line;
}

} // namespace

TIPv4NetworkAnalysis AnalyzeIPv4Network(TIPv4Prefix prefix)
{
    const TIPv4Analysis page = AnalyzeIPv4(prefix.address, PrefixToMask(prefix.length));
    TIPv4NetworkAnalysis analysis;
    analysis.prefix = prefix;
    analysis.mask = page.mask;
    analysis.wildcard = WildcardMask(prefix.length);
    analysis.network = page.network;
    analysis.broadcast = page.broadcast;
    analysis.addresses = IPv4AddressCount(prefix.length);
    analysis.hosts = IPv4HostCount(prefix.length);
    analysis.firstHost = IPv4FirstHost(prefix);
    analysis.lastHost = IPv4LastHost(prefix);
    analysis.subnets30 = page.subnetCount;
    analysis.addressClass = page.addressClass;
    analysis.block = page.blockType;
    return analysis;
}

void IPv4NetworkRows(const TIPv4NetworkAnalysis& a, int notation, TRowTexts texts, TResultRows& rows)
{
    const bool shown = texts == rtWithTexts;
    const auto address = [&](const Message& caption, std::string_view key, TIPv4Address value) {
        rows.push_back({caption, key, value, shown ? FormatIPv4(value, notation) : std::string()});
    };
    rows.clear();
    address(captions::kIPAddress, "address", a.prefix.address);
    address(captions::kMask, "mask", a.mask);
    rows.push_back({captions::kPrefixLength, "prefix_length", std::uint64_t{a.prefix.length},
        shown ? std::to_string(a.prefix.length) : std::string()});
    address(captions::kWildcard, "wildcard", a.wildcard);
    address(captions::kNetwork, "network", a.network);
    address(captions::kBroadcast, "broadcast", a.broadcast);
    rows.push_back(
        {captions::kAddresses, "addresses", a.addresses, shown ? AddressesText(a.addresses, notation) : std::string()});
    rows.push_back({captions::kColumnHosts, "hosts", a.hosts, shown ? HostsText(a, notation) : std::string()});
    rows.push_back({captions::kColumnSubnets, "subnets_30", static_cast<std::uint64_t>(a.subnets30),
        shown ? FormatIPv4Count(a.subnets30, notation) : std::string()});
    address(captions::kFirstHost, "first_host", a.firstHost);
    address(captions::kLastHost, "last_host", a.lastHost);
    rows.push_back(
        {captions::kResult, "result", std::monostate{}, shown ? ResultLine(a) : std::string(), {}, raPeople});
    const Message* block = IPv4BlockMessage(a.block);
    const auto orNull = [](const Message* message, auto text) -> TRowValue {
        if (!message)
            return std::monostate{};
        return TStaticText{text(*message)};
    };
    rows.push_back({kvlang::rs_class, "class", std::string(1, a.addressClass), {}, {}, raMachines});
    rows.push_back(
        {captions::kBlock, "block_id", orNull(block, [](const Message& m) { return m.id; }), {}, {}, raMachines});
    rows.push_back(
        {captions::kBlock, "block", orNull(block, [](const Message& m) { return Text(m); }), {}, {}, raMachines});
    rows.push_back({captions::kReverseZones, "reverse_zones", TReverseZoneList{a.prefix},
        shown ? ReverseZoneText(a.prefix) : std::string()});
}

} // namespace kavlo
