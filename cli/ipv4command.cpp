// kavlo-cli ipv4: the IPv4 analyzer.
#include "cli/blocknames.h"
#include "cli/captions.h"
#include "cli/commands.h"
#include "cli/inputs.h"
#include "cli/textblock.h"
#include "cli/uncheckedcursor.h"
#include "core/analysis/ipv4analysis.h"
#include "core/kvlang.h"
#include "core/kvstruct/ipv4blocks.h"
#include "core/kvstruct/ipv4notation.h"
#include "core/prefixes/ipv4hosts.h"
#include "core/prefixes/prefixreader.h"
#include "core/prefixes/prefixtext.h"
#include "core/prefixes/reversezones.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// Everything the command shows about one prefix.
struct TIPv4Facts {
    TIPv4Prefix prefix;
    TIPv4Address mask;
    TIPv4Address network;
    TIPv4Address broadcast;
    std::uint64_t addresses = 0;
    std::uint64_t hosts = 0;
    TIPv4Address firstHost;
    TIPv4Address lastHost;
    std::int64_t subnets30 = 0;
    char addressClass = 'A';
    TIPv4BlockType block = ip4btNone;
};

// The page's analysis, with the hosts counted as RFC 3021 counts them: the
// page has no hosts for /31 and /32, a script wants the addresses to use.
TIPv4Facts IPv4Facts(TIPv4Prefix prefix)
{
    const TIPv4Analysis analysis = AnalyzeIPv4(prefix.address, PrefixToMask(prefix.length));
    TIPv4Facts facts;
    facts.prefix = prefix;
    facts.mask = analysis.mask;
    facts.network = analysis.network;
    facts.broadcast = analysis.broadcast;
    facts.addresses = IPv4AddressCount(prefix.length);
    facts.hosts = IPv4HostCount(prefix.length);
    facts.firstHost = IPv4FirstHost(prefix);
    facts.lastHost = IPv4LastHost(prefix);
    facts.subnets30 = analysis.subnetCount;
    facts.addressClass = analysis.addressClass;
    facts.block = analysis.blockType;
    return facts;
}

// The most the fixed fields of a line take: keys, seven addresses, four counts.
constexpr std::size_t kMaxFixedFieldsBytes = 512;

// The hot path of a batch: written straight into the buffer, no JSON tree,
// each key with its punctuation as one literal, the fixed fields into room
// made once.
void WriteJson(TRunContext& context, const TInput& input, const TIPv4Facts& facts)
{
    OutputWriter& out = context.out;
    out.Write("{\"input\":");
    WriteJsonInput(context, input);
    UncheckedCursor fixed(out.Reserve(kMaxFixedFieldsBytes));
    fixed.Put(",\"address\":\"");
    fixed.PutDotted(facts.prefix.address.value);
    fixed.Put("\",\"prefix\":");
    fixed.PutUnsigned(facts.prefix.length);
    fixed.Put(",\"mask\":\"");
    fixed.PutDotted(facts.mask.value);
    fixed.Put("\",\"wildcard\":\"");
    fixed.PutDotted(WildcardMask(facts.prefix.length).value);
    fixed.Put("\",\"network\":\"");
    fixed.PutDotted(facts.network.value);
    fixed.Put("\",\"broadcast\":\"");
    fixed.PutDotted(facts.broadcast.value);
    fixed.Put("\",\"addresses\":");
    fixed.PutUnsigned(facts.addresses);
    fixed.Put(",\"hosts\":");
    fixed.PutUnsigned(facts.hosts);
    fixed.Put(",\"first_host\":\"");
    fixed.PutDotted(facts.firstHost.value);
    fixed.Put("\",\"last_host\":\"");
    fixed.PutDotted(facts.lastHost.value);
    fixed.Put("\",\"subnets_30\":");
    fixed.PutUnsigned(static_cast<std::uint64_t>(facts.subnets30));
    fixed.Put(",\"class\":\"");
    fixed.Put(facts.addressClass);
    fixed.Put("\",\"block_id\":");
    out.Commit(fixed.At());
    const Message* block = IPv4BlockMessage(facts.block);
    if (block)
        WriteJsonString(out, block->id);
    else
        out.Write("null");
    out.Write(",\"block\":");
    if (block)
        WriteJsonString(out, Text(*block));
    else
        out.Write("null");
    out.Write(",\"reverse_zones\":[");
    TReverseZones zones(facts.prefix);
    for (bool first = true; const auto zone = zones.Next(); first = false) {
        // A name is at most TShortText's capacity.
        UncheckedCursor name(out.Reserve(TShortText::kCapacity + 3));
        if (!first)
            name.Put(',');
        name.Put('"');
        name.Put(*zone);
        name.Put('"');
        out.Commit(name.At());
    }
    out.Write("]}\n");
}

// The page's host line: a count, with the page's words for the two networks
// too small to have a network and a broadcast address of their own.
std::string HostsText(const TIPv4Facts& facts, int notation)
{
    std::string text = FormatIPv4Count(static_cast<std::int64_t>(facts.hosts), notation);
    if (facts.prefix.length == 31)
        text.append(" (").append(Text(kvlang::rs_point_to_point)).append(")");
    else if (facts.prefix.length == 32)
        text.append(" (").append(Text(kvlang::rs_single_host)).append(")");
    return text;
}

std::string ResultLine(const TIPv4Facts& facts)
{
    std::string line(IPv4BlockTypeName(facts.block));
    if (!line.empty())
        line.append(" / ");
    line.append(Text(kvlang::rs_class));
    line.push_back(facts.addressClass);
    return line;
}

void WriteText(TRunContext& context, const TInput& input, const TIPv4Facts& facts, int notation)
{
    TextBlock block;
    block.Add(captions::kIPAddress, FormatIPv4(facts.prefix.address, notation));
    block.Add(captions::kMask, FormatIPv4(facts.mask, notation));
    block.Add(captions::kPrefixLength, std::to_string(facts.prefix.length));
    block.Add(captions::kWildcard, FormatIPv4(WildcardMask(facts.prefix.length), notation));
    block.Add(captions::kNetwork, FormatIPv4(facts.network, notation));
    block.Add(captions::kBroadcast, FormatIPv4(facts.broadcast, notation));
    // 2^32 addresses of a /0 do not fit the page's 32-bit count forms.
    block.Add(captions::kAddresses, facts.addresses > 0xFFFFFFFFu && notation != ntHEX && notation != ntBIN
                                        ? std::to_string(facts.addresses)
                                        : FormatIPv4Count(static_cast<std::int64_t>(facts.addresses), notation));
    block.Add(captions::kColumnHosts, HostsText(facts, notation));
    block.Add(captions::kColumnSubnets, FormatIPv4Count(facts.subnets30, notation));
    block.Add(captions::kFirstHost, FormatIPv4(facts.firstHost, notation));
    block.Add(captions::kLastHost, FormatIPv4(facts.lastHost, notation));
    block.Add(captions::kResult, ResultLine(facts));
    std::vector<std::string> zones;
    TReverseZones reverse(facts.prefix);
    while (const auto zone = reverse.Next())
        zones.push_back(std::string(*zone));
    block.AddList(captions::kReverseZones, zones, input.line > 0);
    WriteAnswer(context, input, block);
}

struct TIPv4Options {
    std::vector<std::string> inputs;
    std::string notation = "ip";
};

const std::map<std::string, int> kNotations{{"ip", ntIP}, {"dec", ntDEC}, {"hex", ntHEX}, {"bin", ntBIN}};

} // namespace

void AddIPv4Command(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TIPv4Options>();
    CLI::App* command = app.add_subcommand("ipv4", "Analyze an IPv4 address with its prefix length or mask");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("address", options->inputs,
        "ADDRESS[/PREFIX or /MASK] [MASK]; - or no address reads one a line from standard input");
    command->add_option("--notation", options->notation, "How addresses and counts are written")
        ->check(CLI::IsMember({"ip", "dec", "hex", "bin"}))
        ->default_str("ip");
    command->callback([&context, options] {
        if (options->inputs.size() > 2)
            throw CLI::ValidationError("ipv4", "takes an address and at most one mask");
        const int notation = kNotations.at(options->notation);
        const auto answerPrefix = [notation](
                                      TRunContext& context, const TInput& input, const TPrefixRead<TIPv4Prefix>& read) {
            if (!read)
                return false;
            const TIPv4Facts facts = IPv4Facts(read.value);
            if (context.json)
                WriteJson(context, input, facts);
            else
                WriteText(context, input, facts, notation);
            return true;
        };
        if (options->inputs.size() == 2) {
            const std::string& address = options->inputs[0];
            const std::string& mask = options->inputs[1];
            AnswerArgument(context, address + ' ' + mask, [&](TRunContext& context, const TInput& input) {
                return answerPrefix(context, input, ReadIPv4Prefix(address, mask));
            });
            return;
        }
        const auto answer = [&answerPrefix](TRunContext& context, const TInput& input) {
            return answerPrefix(context, input, ReadIPv4Prefix(input.text));
        };
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("an ADDRESS (or - to read addresses from standard input)");
        AnswerInputs(context, options->inputs, answer);
    });
}

} // namespace kavlo::cli
