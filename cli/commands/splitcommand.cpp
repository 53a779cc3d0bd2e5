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
#include <vector>

namespace kavlo::cli {
namespace {

struct TSplitOptions {
    std::vector<std::string> words;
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

TInputError AnswerSplit(TRunContext& context, const TInput& input, std::string_view prefixText,
    std::string_view lengthText, std::uint64_t limit)
{
    const auto read = ReadIPPrefix(prefixText);
    if (!read)
        return read.detail;
    const bool v6 = std::holds_alternative<TIPv6Prefix>(read.value);
    const int longest = v6 ? 128 : 32;
    // "/26" as well as "26".
    if (lengthText.starts_with('/'))
        lengthText.remove_prefix(1);
    if (const TInputError error = PrefixLengthError(lengthText, longest); error.IsError())
        return error;
    const auto length = static_cast<std::uint8_t>(*ReadPrefixLengthUpTo(lengthText, 128));
    const int prefixLength = std::visit([](const auto& prefix) { return int{prefix.length}; }, read.value);
    if (length < prefixLength)
        return InputError(TInputReason::SubnetShorterThanPrefix, std::to_string(length), std::to_string(prefixLength));
    if (const auto* prefix = std::get_if<TIPv4Prefix>(&read.value)) {
        if (auto v4 = Split(*prefix, length)) {
            WriteCount(context, std::to_string(v4->Count()));
            Stream(context, input, *v4, limit);
            return {};
        }
    } else if (auto subnets = Split(std::get<TIPv6Prefix>(read.value), length)) {
        WriteCount(context, subnets->CountText().View());
        Stream(context, input, *subnets, limit);
        return {};
    }
    return InputError(TInputReason::NotValid);
}

} // namespace

void AddSplitCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TSplitOptions>();
    CLI::App* command = app.add_subcommand("split", "The subnets of a given length inside a prefix");
    if (!IsNamedCommand(context, *command))
        return;
    command
        ->add_option(
            "prefix", options->words, "PREFIX... LENGTH: IPv4 or IPv6 prefixes, then the subnets' length (26 or /26)")
        ->required();
    command->add_option("--limit", options->limit, "Stop after this many subnets")->check(LimitProblem);
    command->callback([&context, options] {
        if (options->words.size() < 2)
            throw CLI::RequiredError("length");
        const std::string& length = options->words.back();
        for (std::size_t i = 0; i + 1 < options->words.size(); ++i) {
            // Each prefix with the length, as one input that every line repeats.
            const std::string described = options->words[i] + ' ' + length;
            const TInput input{described};
            const TInputError error = AnswerSplit(context, input, options->words[i], length, options->limit);
            if (error.IsError())
                ReportInvalid(context, input, error);
        }
    });
}

} // namespace kavlo::cli
