// kavlo-cli deaggregate: the fewest CIDR blocks that cover a range exactly.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/prefixrows.h"
#include "core/net/deaggregate.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <CLI/CLI.hpp>

#include <string>

namespace kavlo::cli {
namespace {

struct TDeaggregateOptions {
    std::string first;
    std::string last;
};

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

// A bare address of either family; a length would make the range ambiguous.
std::optional<TIPPrefix> ReadRangeEnd(const std::string& text)
{
    const auto read = ReadIPPrefix(text);
    if (!read || text.find('/') != std::string::npos)
        return std::nullopt;
    return read.value;
}

} // namespace

void AddDeaggregateCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TDeaggregateOptions>();
    CLI::App* command = app.add_subcommand("deaggregate", "The fewest CIDR blocks that cover a range exactly");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("first", options->first, "First address of the range (IPv4 or IPv6)")->required();
    command->add_option("last", options->last, "Last address of the range, same family")->required();
    command->callback([&context, options] {
        // The arguments as one input, kept for every line that repeats it.
        const std::string described = options->first + ' ' + options->last;
        const TInput input{described};
        const auto first = ReadRangeEnd(options->first);
        const auto last = ReadRangeEnd(options->last);
        if (first && last && first->index() == last->index()) {
            if (const auto* from = std::get_if<TIPv4Prefix>(&*first)) {
                if (auto blocks = Deaggregate(from->address, std::get<TIPv4Prefix>(*last).address)) {
                    Stream(context, input, *blocks);
                    return;
                }
            } else if (auto blocks =
                           Deaggregate(std::get<TIPv6Prefix>(*first).address, std::get<TIPv6Prefix>(*last).address)) {
                Stream(context, input, *blocks);
                return;
            }
        }
        ReportInvalid(context, input);
    });
}

} // namespace kavlo::cli
