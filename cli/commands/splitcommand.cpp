// kavlo-cli split: the subnets of one length inside a prefix, streamed.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/prefixrows.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/net/split.h"

#include <CLI/CLI.hpp>

#include <limits>
#include <string>

namespace kavlo::cli {
namespace {

struct TSplitOptions {
    std::string prefix;
    std::string length;
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
};

void WriteCount(TRunContext& context, std::string_view count)
{
    // The count leads the text; JSON lines and fields hold the blocks alone.
    if (context.json || !context.fields.empty())
        return;
    for (const TResultRow& row : SplitCountRows(count)) {
        context.out.Write(Label(row.caption));
        context.out.Write(": ");
        context.out.Write(row.text);
        context.out.Write('\n');
    }
}

template <typename Subnets>
void Stream(TRunContext& context, const TInput& input, Subnets& subnets, std::uint64_t limit)
{
    TResultRows rows;
    for (std::uint64_t written = 0; written < limit && context.out.Good(); ++written) {
        const auto next = subnets.Next();
        if (!next)
            break;
        PrefixRows(*next, rows);
        WriteRowsLine(context, input, rows);
    }
}

} // namespace

void AddSplitCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TSplitOptions>();
    CLI::App* command = app.add_subcommand("split", "The subnets of a given length inside a prefix");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("prefix", options->prefix, "IPv4 or IPv6 prefix")->required();
    command->add_option("length", options->length, "Prefix length of the subnets")->required();
    command->add_option("--limit", options->limit, "Stop after this many subnets")->check(LimitProblem);
    command->callback([&context, options] {
        // The arguments as one input, kept for every line that repeats it.
        const std::string described = options->prefix + ' ' + options->length;
        const TInput input{described};
        const auto read = ReadIPPrefix(options->prefix);
        const std::optional<std::uint8_t> length = ReadPrefixLengthUpTo(options->length, 128);
        std::optional<TIPv4Subnets> v4;
        std::optional<TIPv6Subnets> v6;
        if (read && length) {
            if (const auto* prefix = std::get_if<TIPv4Prefix>(&read.value))
                v4 = Split(*prefix, *length);
            else
                v6 = Split(std::get<TIPv6Prefix>(read.value), *length);
        }
        if (v4) {
            WriteCount(context, std::to_string(v4->Count()));
            Stream(context, input, *v4, options->limit);
        } else if (v6) {
            WriteCount(context, v6->CountText().View());
            Stream(context, input, *v6, options->limit);
        } else {
            ReportInvalid(context, input);
        }
    });
}

} // namespace kavlo::cli
