// kavlo-cli subnets: the subnet table page, and the subnets of one of its rows.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/subnetrows.h"
#include "core/net/pastedaddress.h"
#include "core/net/rangereader.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TSubnetsOptions {
    std::vector<std::string> words;
    int prefix = -1;
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
};

// The page's table: the block for people as a heading, then the rows as
// right-aligned columns under the page's column captions. A JSON line a row.
void WriteTable(TRunContext& context, const TInput& input, const TIPv4CoveringBlock& block)
{
    std::vector<TResultRows> table;
    for (int index = 0; index < SubnetRowCount(block); ++index)
        table.push_back(SubnetTableRows(block, index));
    if (context.json || !context.fields.empty()) {
        for (const TResultRows& rows : table)
            WriteRowsLine(context, input, rows);
        return;
    }
    OutputWriter& out = context.out;
    const TResultRow heading = SubnetBlockRow(block);
    out.Write(Label(heading.caption));
    out.Write(": ");
    out.Write(heading.text);
    out.Write('\n');
    // The captions come from the rows, so a table with no rows has none.
    const TResultRows columns = SubnetTableRows(block, 0);
    std::vector<std::vector<std::string>> cells(1);
    for (const TResultRow& column : columns)
        if (column.audience != raMachines)
            cells[0].push_back(Label(column.caption));
    for (const TResultRows& rows : table) {
        cells.emplace_back();
        for (const TResultRow& row : rows)
            if (row.audience != raMachines)
                cells.back().push_back(row.text);
    }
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

// The page's list: the subnet, its host range and its broadcast address.
void WriteSubnetLine(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    if (context.json || !context.fields.empty()) {
        WriteRowsLine(context, input, rows);
        return;
    }
    OutputWriter& out = context.out;
    out.Write(rows[0].text);
    out.Write('\t');
    out.Write(rows[1].text);
    out.Write(" - ");
    out.Write(rows[2].text);
    out.Write('\t');
    out.Write(rows[3].text);
    out.Write('\n');
}

TInputError AnswerSubnetsRange(TRunContext& context, const TInput& input, const TSubnetsOptions& options)
{
    const TRangeRead range = ReadIPRange(input.text);
    if (!range)
        return range.error;
    const auto* v4 = std::get_if<TIPv4Range>(&range.value);
    if (!v4)
        return InputError(TInputReason::IPv6NotAllowed, TrimPastedText(input.text));
    // The covering block is the same whichever end comes first.
    const auto block = CoveringBlock(v4->first, v4->last);
    if (!block)
        return InputError(TInputReason::NotValid);
    if (options.prefix < 0) {
        WriteTable(context, input, *block);
        return {};
    }
    const int row = options.prefix - block->prefixLength;
    if (row < 0 || row >= SubnetRowCount(*block))
        throw CLI::ValidationError("--prefix", "the block is a /" + std::to_string(block->prefixLength)
                                                   + "; its rows run from /" + std::to_string(block->prefixLength)
                                                   + " to /30");
    std::uint64_t written = 0;
    for (const TIPv4Subnet& subnet : SubnetsOf(*block, SubnetRow(*block, row))) {
        if (written++ == options.limit || !context.out.Good())
            break;
        WriteSubnetLine(context, input, SubnetListRows(subnet, static_cast<std::uint8_t>(options.prefix)));
    }
    return {};
}

} // namespace

void AddSubnetsCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TSubnetsOptions>();
    CLI::App* command = app.add_subcommand("subnets", "The subnet table of the block that holds a range");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("range", options->words,
        "FIRST LAST, FIRST-LAST or FIRST - LAST (either order), one or more; - or none reads one a line");
    command->add_option("--prefix", options->prefix, "List every subnet of this prefix length instead")
        ->check(CLI::Range(0, kFinestSubnetPrefixLength));
    command->add_option("--limit", options->limit, "Stop the list after this many subnets")->check(LimitProblem);
    command->callback([&context, options] {
        if (options->words.empty() && !ReadsStandardInput(options->words))
            throw CLI::RequiredError("a RANGE (or - to read ranges from standard input)");
        const auto answer = [options](TRunContext& context, const TInput& input) {
            return AnswerSubnetsRange(context, input, *options);
        };
        if (ReadsStandardInput(options->words)) {
            AnswerLines(context, answer);
            return;
        }
        for (const std::string& range : RangeArguments(options->words))
            AnswerArgument(context, range, answer);
    });
}

} // namespace kavlo::cli
