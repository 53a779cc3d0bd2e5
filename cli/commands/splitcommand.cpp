// kavlo-cli split: the subnets of one length inside a prefix, streamed.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/prefixanswer.h"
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
    // The count leads the text; JSON lines hold the blocks alone.
    if (context.json)
        return;
    context.out.Write(Label(captions::kCount));
    context.out.Write(": ");
    context.out.Write(count);
    context.out.Write('\n');
}

template <typename Subnets, typename ToText>
void Stream(TRunContext& context, Subnets& subnets, std::uint64_t limit, ToText toText)
{
    for (std::uint64_t written = 0; written < limit && context.out.Good(); ++written) {
        const auto next = subnets.Next();
        if (!next)
            break;
        WritePrefixAnswer(context, toText(*next).View());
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
        // The input reported when refused: its text lives as long as the answer.
        const std::string text = options->prefix + ' ' + options->length;
        const TInput input{text};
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
            Stream(context, *v4, options->limit, [](TIPv4Prefix prefix) { return IPv4PrefixToText(prefix); });
        } else if (v6) {
            WriteCount(context, v6->CountText().View());
            Stream(context, *v6, options->limit, [](const TIPv6Prefix& prefix) { return IPv6PrefixToText(prefix); });
        } else {
            ReportInvalid(context, input);
        }
    });
}

} // namespace kavlo::cli
