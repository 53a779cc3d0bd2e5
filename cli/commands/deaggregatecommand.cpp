// kavlo-cli deaggregate: the fewest CIDR blocks that cover a range exactly.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/prefixrows.h"
#include "core/net/deaggregate.h"
#include "core/net/prefixtext.h"
#include "core/net/rangereader.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

template <typename Blocks>
void Stream(TRunContext& context, const TInput& input, Blocks& blocks)
{
    TResultRows rows;
    while (context.out.Good()) {
        const auto next = blocks.Next();
        if (!next)
            break;
        PrefixRows(*next, rows);
        WriteRowsLine(context, input, rows);
    }
}

TInputError AnswerDeaggregateRange(TRunContext& context, const TInput& input)
{
    const TRangeRead range = ReadIPRange(input.text);
    if (!range)
        return range.error;
    // The blocks of a range are the same whichever end comes first.
    if (const auto* v4 = std::get_if<TIPv4Range>(&range.value)) {
        if (auto blocks = Deaggregate(v4->first, v4->last))
            Stream(context, input, *blocks);
    } else {
        const auto& v6 = std::get<TIPv6Range>(range.value);
        if (auto blocks = Deaggregate(v6.first, v6.last))
            Stream(context, input, *blocks);
    }
    return {};
}

} // namespace

void AddDeaggregateCommand(CLI::App& app, TRunContext& context)
{
    auto words = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("deaggregate", "The fewest CIDR blocks that cover a range exactly");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("range", *words,
        "FIRST LAST, FIRST-LAST or FIRST - LAST (IPv4 or IPv6, either order), one or more; - or none reads one a line");
    command->callback([&context, words] {
        if (words->empty() && !ReadsStandardInput(*words))
            throw CLI::RequiredError("a RANGE (or - to read ranges from standard input)");
        if (ReadsStandardInput(*words)) {
            AnswerLines(context, AnswerDeaggregateRange);
            return;
        }
        for (const std::string& range : RangeArguments(*words))
            AnswerArgument(context, range, AnswerDeaggregateRange);
    });
}

} // namespace kavlo::cli
