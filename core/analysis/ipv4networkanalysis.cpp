#include "core/analysis/ipv4networkanalysis.h"

#include "core/analysis/blockmessages.h"
#include "core/analysis/captions.h"
#include "core/analysis/rowtexts.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv4hosts.h"
#include "core/net/ipv4notation.h"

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
    TRowFiller fill(rows);
    const auto address = [&](const Message& caption, std::string_view key, TIPv4Address value) {
        TResultRow& row = fill.Add(caption, key, value);
        if (shown)
            row.text = FormatIPv4(value, notation);
    };
    const auto count = [&](const Message& caption, std::string_view key, std::uint64_t value, auto text) {
        TResultRow& row = fill.Add(caption, key, value);
        if (shown)
            row.text = text();
    };
    address(captions::kIPAddress, "address", a.prefix.address);
    address(captions::kMask, "mask", a.mask);
    count(captions::kPrefixLength, "prefix_length", a.prefix.length, [&] { return std::to_string(a.prefix.length); });
    address(captions::kWildcard, "wildcard", a.wildcard);
    address(captions::kNetwork, "network", a.network);
    address(captions::kBroadcast, "broadcast", a.broadcast);
    count(captions::kAddresses, "addresses", a.addresses, [&] { return IPv4AddressCountText(a.addresses, notation); });
    count(captions::kColumnHosts, "hosts", a.hosts, [&] { return HostsText(a, notation); });
    count(captions::kColumnSubnets, "subnets_30", static_cast<std::uint64_t>(a.subnets30),
        [&] { return FormatIPv4Count(a.subnets30, notation); });
    address(captions::kFirstHost, "first_host", a.firstHost);
    address(captions::kLastHost, "last_host", a.lastHost);
    // People read the block and the class on one line, machines apart.
    TResultRow& result = fill.Add(captions::kResult, "result", std::monostate{}, raPeople);
    if (shown)
        result.text = ResultLine(a);
    static constexpr std::string_view kClasses = "ABCDE";
    const std::size_t classIndex = static_cast<std::size_t>(a.addressClass - 'A');
    fill.Add(kvlang::rs_class, "class",
        classIndex < kClasses.size() ? TStaticText{kClasses.substr(classIndex, 1), true} : TStaticText{}, raMachines);
    const Message* block = IPv4BlockMessage(a.block);
    TResultRow& blockId = fill.Add(captions::kBlock, "block_id", std::monostate{}, raMachines);
    TResultRow& blockName = fill.Add(captions::kBlock, "block", std::monostate{}, raMachines);
    if (block) {
        blockId.value = TStaticText{block->id, true};
        blockName.value = TStaticText{Text(*block)};
    }
    TResultRow& zones = fill.Add(captions::kReverseZones, "reverse_zones", TReverseZoneList{a.prefix});
    if (shown)
        zones.text = ReverseZoneText(a.prefix);
}

} // namespace kavlo
