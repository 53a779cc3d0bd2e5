// kavlo-cli ipv4: the IPv4 analyzer.
#include "cli/commands/commands.h"
#include "cli/commands/ipv4facts.h"
#include "cli/commands/zonenames.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/ipv4jsonline.h"
#include "cli/output/namedvalue.h"
#include "cli/output/textblock.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv4blocks.h"
#include "core/net/ipv4hosts.h"
#include "core/net/ipv4notation.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/net/reversezones.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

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
    block.AddList(captions::kReverseZones, ZoneNames(TReverseZones(facts.prefix)), input.line > 0);
    WriteAnswer(context, input, block);
}

struct TIPv4Options {
    std::vector<std::string> inputs;
    std::string notation = "ip";
};

constexpr TNamedValue<int> kNotations[] = {{"ip", ntIP}, {"dec", ntDEC}, {"hex", ntHEX}, {"bin", ntBIN}};

} // namespace

void AddIPv4Command(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TIPv4Options>();
    CLI::App* command = app.add_subcommand("ipv4", "Analyze an IPv4 address with its prefix length or mask");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("address", options->inputs,
        "ADDRESS[/PREFIX or /MASK] [MASK]; - or no address reads one a line from standard input");
    command
        ->add_option("--notation", options->notation, "How addresses and counts are written")
        // The table's words again: CLI11's check of literals touches fewer
        // pages at start-up than one of strings built from the table.
        ->check(CLI::IsMember({"ip", "dec", "hex", "bin"}))
        ->default_str("ip");
    command->callback([&context, options] {
        if (options->inputs.size() > 2)
            throw CLI::ValidationError("ipv4", "takes an address and at most one mask");
        const int notation = ValueNamed(kNotations, options->notation).value_or(ntIP);
        const auto answerPrefix = [notation](
                                      TRunContext& context, const TInput& input, const TPrefixRead<TIPv4Prefix>& read) {
            if (!read)
                return false;
            const TIPv4Facts facts = IPv4Facts(read.value);
            if (context.json)
                WriteIPv4JsonLine(context, input, facts);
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
