#include "core/analysis/ipv4networkanalysis.h"

#include "core/analysis/blockmessages.h"
#include "core/analysis/captions.h"
#include "core/analysis/rowtexts.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv4hosts.h"
#include "core/net/ipv4notation.h"
#include "core/net/reversezones.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// The dotted text of an address, written into the room `text` has: a batch
// line for people has seven addresses, each a string built and moved else.
void AssignDottedText(std::string& text, TIPv4Address address)
{
    char bytes[16];
    char* at = bytes;
    for (int index = 0; index < 4; ++index) {
        const TZoneLabel& octet = kDottedOctets[Octet(address, index)];
        std::memcpy(at, octet.bytes, 4);
        at += octet.size;
    }
    // Without the last octet's dot.
    text.assign(bytes, static_cast<std::size_t>(at - bytes) - 1);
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

namespace {

// What a network has by its length alone, made once: a batch asks for a
// million networks of the 33 lengths there are.
struct TIPv4LengthFacts {
    TIPv4Address mask;
    TIPv4Address wildcard;
    std::uint64_t addresses = 0;
    std::uint64_t hosts = 0;
    std::int64_t subnets30 = 0;
};

constexpr std::array<TIPv4LengthFacts, 33> kLengthFacts = [] {
    std::array<TIPv4LengthFacts, 33> facts{};
    for (std::uint8_t length = 0; length <= 32; ++length) {
        const TIPv4Address mask = PrefixToMask(length);
        facts[length] = {
            mask, WildcardMask(length), IPv4AddressCount(length), IPv4HostCount(length), SubnetCount(mask)};
    }
    return facts;
}();

} // namespace

// A length beyond 32 counts as 32.
TIPv4NetworkAnalysis AnalyzeIPv4Network(TIPv4Prefix prefix)
{
    const TIPv4LengthFacts& facts = kLengthFacts[std::min<std::uint8_t>(prefix.length, 32)];
    TIPv4NetworkAnalysis analysis;
    analysis.prefix = prefix;
    analysis.mask = facts.mask;
    analysis.wildcard = facts.wildcard;
    analysis.network = NetworkAddress(prefix.address, facts.mask);
    analysis.broadcast = BroadcastAddress(prefix.address, facts.mask);
    analysis.addresses = facts.addresses;
    analysis.hosts = facts.hosts;
    // Both addresses of a /31 are hosts (RFC 3021), and a /32 is its one host.
    const bool everyAddressAHost = prefix.length >= 31;
    analysis.firstHost = everyAddressAHost ? analysis.network : Successor(analysis.network);
    analysis.lastHost = everyAddressAHost ? analysis.broadcast : Predecessor(analysis.broadcast);
    analysis.subnets30 = facts.subnets30;
    analysis.addressClass = AddressClass(prefix.address);
    analysis.block = IPv4BlockType(prefix.address, facts.mask);
    return analysis;
}

void IPv4NetworkRows(const TIPv4NetworkAnalysis& a, int notation, TRowSink& sink)
{
    TRowFiller fill(sink);
    const bool shown = fill.WithTexts();
    // Inlined: a call a row would cost as much as the row.
    const auto address = [&](const Message& caption, std::string_view key, TIPv4Address value)
        __attribute__((always_inline))
    {
        TResultRow& row = fill.Add(caption, key, value);
        if (shown && notation == ntIP)
            AssignDottedText(row.text, value);
        else if (shown)
            row.text = FormatIPv4(value, notation);
    };
    const auto count = [&](const Message& caption, std::string_view key, std::uint64_t value, auto text)
        __attribute__((always_inline))
    {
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
    if (block) {
        fill.Add(captions::kBlock, "block_id", TStaticText{block->id, true}, raMachines);
        fill.Add(captions::kBlock, "block", TStaticText{Text(*block)}, raMachines);
    } else {
        fill.Add(captions::kBlock, "block_id", std::monostate{}, raMachines);
        fill.Add(captions::kBlock, "block", std::monostate{}, raMachines);
    }
    TResultRow& zones = fill.Add(captions::kReverseZones, "reverse_zones", TReverseZoneList{a.prefix});
    if (shown)
        AssignReverseZoneText(a.prefix, zdRelative, zones.text);
}

} // namespace kavlo
