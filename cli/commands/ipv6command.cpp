// kavlo-cli ipv6: the IPv6 analyzer.
#include "cli/commands/blocknames.h"
#include "cli/commands/commands.h"
#include "cli/commands/zonenames.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/jsonanswer.h"
#include "cli/output/namedvalue.h"
#include "cli/output/textblock.h"
#include "core/analysis/ipv6analysis.h"
#include "core/net/ipv6blocks.h"
#include "core/net/ipv6counts.h"
#include "core/net/ipv6notation.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/net/reversezones.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TIPv6Facts {
    TIPv6Prefix prefix;
    TIPv6Address network;
    TIPv6Address last;
    TIPv6BlockType block = ip6btUnicast;
};

TIPv6Facts IPv6Facts(const TIPv6Prefix& prefix)
{
    const TIPv6Analysis analysis = AnalyzeIPv6(prefix.address, prefix.length);
    return {prefix, analysis.first, analysis.last, analysis.blockType};
}

void WriteJson(TRunContext& context, const TInput& input, const TIPv6Facts& facts)
{
    nlohmann::ordered_json answer;
    answer["input"] = JsonInput(input);
    answer["address"] = IPv6ToRfc5952Text(facts.prefix.address).ToString();
    answer["prefix"] = facts.prefix.length;
    answer["network"] = IPv6ToRfc5952Text(facts.network).ToString();
    answer["last"] = IPv6ToRfc5952Text(facts.last).ToString();
    answer["exploded"] = IPv6ToExplodedText(facts.network).ToString();
    answer["addresses"] = IPv6AddressCountText(facts.prefix.length).ToString();
    if (const auto subnets = IPv6Subnet64CountText(facts.prefix.length))
        answer["subnets_64"] = subnets->ToString();
    else
        answer["subnets_64"] = nullptr;
    const Message& block = IPv6BlockMessage(facts.block);
    answer["block_id"] = block.id;
    answer["block"] = Text(block);
    answer["reverse_zones"] = ZoneNames(TReverseZones(facts.prefix));
    WriteJsonAnswer(context, answer);
}

enum TIPv6TextNotation { tnRfc5952, tnExpanded, tnAlternative, tnCompressed };

std::string AddressText(const TIPv6Address& address, TIPv6TextNotation notation)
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

void WriteText(TRunContext& context, const TInput& input, const TIPv6Facts& facts, TIPv6TextNotation notation)
{
    TextBlock block;
    block.Add(captions::kIPAddress, AddressText(facts.prefix.address, notation));
    block.Add(captions::kPrefixLength, std::to_string(facts.prefix.length));
    block.Add(captions::kNetworkStart, AddressText(facts.network, notation));
    block.Add(captions::kNetworkEnd, AddressText(facts.last, notation));
    block.Add(captions::kExploded, IPv6ToExplodedText(facts.network).View());
    block.Add(captions::kAddresses, IPv6AddressCountText(facts.prefix.length).View());
    const auto subnets = IPv6Subnet64CountText(facts.prefix.length);
    block.Add(captions::kSubnets64, subnets ? subnets->ToString() : std::string("-"));
    block.Add(captions::kBlock, Text(IPv6BlockMessage(facts.block)));
    block.AddList(captions::kReverseZones, ZoneNames(TReverseZones(facts.prefix)), input.line > 0);
    WriteAnswer(context, input, block);
}

constexpr TNamedValue<TIPv6TextNotation> kNotations[] = {
    {"rfc5952", tnRfc5952}, {"expanded", tnExpanded}, {"alternative", tnAlternative}, {"compressed", tnCompressed}};

struct TIPv6Options {
    std::vector<std::string> inputs;
    std::string notation = "rfc5952";
};

} // namespace

void AddIPv6Command(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TIPv6Options>();
    CLI::App* command = app.add_subcommand("ipv6", "Analyze an IPv6 address with its prefix length");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option(
        "address", options->inputs, "ADDRESS[/PREFIX], one or more; - or none reads one a line from standard input");
    command
        ->add_option("--notation", options->notation,
            "How addresses are written in text: rfc5952 (lower case), or the page's expanded, alternative "
            "or compressed")
        // The table's words again: CLI11's check of literals touches fewer
        // pages at start-up than one of strings built from the table.
        ->check(CLI::IsMember({"rfc5952", "expanded", "alternative", "compressed"}))
        ->default_str("rfc5952");
    command->callback([&context, options] {
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("an ADDRESS (or - to read addresses from standard input)");
        const TIPv6TextNotation notation = ValueNamed(kNotations, options->notation).value_or(tnRfc5952);
        AnswerInputs(context, options->inputs, [notation](TRunContext& context, const TInput& input) {
            const auto read = ReadIPv6Prefix(input.text);
            if (!read)
                return false;
            const TIPv6Facts facts = IPv6Facts(read.value);
            if (context.json)
                WriteJson(context, input, facts);
            else
                WriteText(context, input, facts, notation);
            return true;
        });
    });
}

} // namespace kavlo::cli
