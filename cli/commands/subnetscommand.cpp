// kavlo-cli subnets: the subnet table page, and the subnets of one of its rows.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/jsonanswer.h"
#include "cli/output/prefixanswer.h"
#include "core/analysis/ipv4subnetanalysis.h"
#include "core/net/ipv4subnettable.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TSubnetsOptions {
    std::string first;
    std::string last;
    int prefix = -1;
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
};

std::string Share(double percent)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", percent);
    return text;
}

TIPv4Prefix AsPrefix(const TIPv4CoveringBlock& block)
{
    return {block.network, static_cast<std::uint8_t>(block.prefixLength)};
}

void WriteTable(TRunContext& context, const TIPv4CoveringBlock& block)
{
    std::vector<TIPv4SubnetRow> rows;
    for (int index = 0; index < SubnetRowCount(block); ++index)
        rows.push_back(SubnetRow(block, index));
    const std::string blockText(IPv4PrefixToText(AsPrefix(block)).View());
    if (context.json) {
        nlohmann::ordered_json answer;
        answer["block"] = blockText;
        nlohmann::ordered_json table = nlohmann::ordered_json::array();
        for (const TIPv4SubnetRow& row : rows)
            table.push_back({{"mask", IPv4ToShortText(row.mask).ToString()}, {"prefix", row.prefixLength},
                {"hosts_per_net", row.hostsPerNet}, {"subnets", row.subnets}, {"hosts", row.hosts},
                {"usable_percent", row.usablePercent}});
        answer["rows"] = table;
        WriteJsonAnswer(context, answer);
        return;
    }
    OutputWriter& out = context.out;
    out.Write(Label(captions::kRange));
    out.Write(": ");
    out.Write(blockText);
    out.Write('\n');
    // A table of right-aligned columns under the page's column captions.
    std::vector<std::vector<std::string>> cells{
        {Label(captions::kColumnMask), Label(captions::kColumnCidr), Label(captions::kColumnHostsPerNet),
            Label(captions::kColumnSubnets), Label(captions::kColumnHosts), Label(captions::kColumnShare)}};
    for (const TIPv4SubnetRow& row : rows)
        cells.push_back({IPv4ToShortText(row.mask).ToString(), "/" + std::to_string(row.prefixLength),
            std::to_string(row.hostsPerNet), std::to_string(row.subnets), std::to_string(row.hosts),
            Share(row.usablePercent)});
    std::vector<std::size_t> widths(cells.front().size(), 0);
    for (const auto& line : cells)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0)
                out.Write("  ");
            for (std::size_t pad = line[c].size(); pad < widths[c]; ++pad)
                out.Write(' ');
            out.Write(line[c]);
        }
        out.Write('\n');
    }
}

void WriteSubnetLine(TRunContext& context, const TIPv4Subnet& parts, std::uint8_t length)
{
    const TIPv4Prefix subnet{parts.network, length};
    if (context.json) {
        WritePrefixAnswer(context, IPv4PrefixToText(subnet).View());
        return;
    }
    // The page's list: the subnet, its host range and its broadcast address.
    OutputWriter& out = context.out;
    out.Write(IPv4PrefixToText(subnet).View());
    out.Write('\t');
    out.Write(IPv4ToShortText(parts.firstHost).View());
    out.Write(" - ");
    out.Write(IPv4ToShortText(parts.lastHost).View());
    out.Write('\t');
    out.Write(IPv4ToShortText(parts.broadcast).View());
    out.Write('\n');
}

} // namespace

void AddSubnetsCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TSubnetsOptions>();
    CLI::App* command = app.add_subcommand("subnets", "The subnet table of the block that holds a range");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("first", options->first, "First address of the range")->required();
    command->add_option("last", options->last, "Last address of the range")->required();
    command->add_option("--prefix", options->prefix, "List every subnet of this prefix length instead")
        ->check(CLI::Range(0, kFinestSubnetPrefixLength));
    command->add_option("--limit", options->limit, "Stop the list after this many subnets")->check(LimitProblem);
    command->callback([&context, options] {
        // The input reported when refused: its text lives as long as the answer.
        const std::string text = options->first + ' ' + options->last;
        const TInput input{text};
        const auto first = ReadIPv4Prefix(options->first);
        const auto last = ReadIPv4Prefix(options->last);
        const auto block = first && last && first.value.length == 32 && last.value.length == 32
                               ? CoveringBlock(first.value.address, last.value.address)
                               : std::nullopt;
        if (!block) {
            ReportInvalid(context, input);
            return;
        }
        if (options->prefix < 0) {
            WriteTable(context, *block);
            return;
        }
        const int row = options->prefix - block->prefixLength;
        if (row < 0 || row >= SubnetRowCount(*block))
            throw CLI::ValidationError("--prefix", "the block is a /" + std::to_string(block->prefixLength)
                                                       + "; its rows run from /" + std::to_string(block->prefixLength)
                                                       + " to /30");
        std::uint64_t written = 0;
        for (const TIPv4Subnet& subnet : SubnetsOf(*block, SubnetRow(*block, row))) {
            if (written++ == options->limit || !context.out.Good())
                break;
            WriteSubnetLine(context, subnet, static_cast<std::uint8_t>(options->prefix));
        }
    });
}

} // namespace kavlo::cli
