// kavlo-cli aggregate: the fewest prefixes that cover exactly the given ones.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/prefixrows.h"
#include "core/net/aggregate.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/net/split.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TAggregateOptions {
    std::vector<std::string> inputs;
    std::string minLength;
    std::string maxLength;
};

// A length of 0 to 128 given to an option, or none when not given.
std::optional<std::uint8_t> AggregateLengthOption(std::string_view option, const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const std::optional<std::uint8_t> length = ReadPrefixLengthUpTo(text, 128);
    if (!length)
        throw CLI::ValidationError(std::string(option), "'" + text + "' is not a prefix length from 0 to 128");
    return length;
}

// Each block of the result, split into blocks of the shortest length allowed
// where it is shorter: streamed, a /8 at /32 is sixteen million lines.
template <typename Prefix>
void WriteAggregateBlocks(TRunContext& context, std::span<const Prefix> blocks, std::uint8_t shortest)
{
    TInput all;
    all.all = true;
    TResultRows rows;
    for (const Prefix& block : blocks) {
        auto pieces = Split(block, std::max(block.length, shortest));
        while (context.out.Good()) {
            const auto piece = pieces->Next();
            if (!piece)
                break;
            PrefixRows(*piece, rows);
            WriteRowsLine(context, all, rows);
        }
    }
}

} // namespace

void AddAggregateCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TAggregateOptions>();
    CLI::App* command = app.add_subcommand("aggregate", "The fewest prefixes that cover exactly the given ones");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("prefix", options->inputs,
        "IPv4 and IPv6 prefixes or addresses, mixed; none (or -) reads one a line from standard input");
    command->add_option("--min-length", options->minLength,
        "No result shorter than this length: a shorter block is given as its blocks of it (IPv4 at most 32)");
    command->add_option("--max-length", options->maxLength,
        "Leave out the inputs longer than this length; standard error says how many");
    command->callback([&context, options] {
        const std::optional<std::uint8_t> shortest = AggregateLengthOption("--min-length", options->minLength);
        const std::optional<std::uint8_t> longest = AggregateLengthOption("--max-length", options->maxLength);
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("a PREFIX (or - to read prefixes from standard input)");
        TPrefixAggregator aggregator;
        std::uint64_t leftOut = 0;
        // Invalid inputs are reported as they come; the valid ones still count.
        AnswerAddressInputs(context, options->inputs, [&](TRunContext&, const TInput& input) {
            const auto read = ReadIPPrefix(input.text);
            if (!read)
                return read.detail;
            const std::uint8_t length = std::visit([](const auto& prefix) { return prefix.length; }, read.value);
            if (longest && length > *longest)
                ++leftOut;
            else
                aggregator.Add(read.value);
            return TInputError{};
        });
        aggregator.Aggregate();
        const std::uint8_t shortestIPv6 = shortest.value_or(0);
        WriteAggregateBlocks(context, aggregator.IPv4(), std::min<std::uint8_t>(shortestIPv6, 32));
        WriteAggregateBlocks(context, aggregator.IPv6(), shortestIPv6);
        if (leftOut > 0) {
            context.err.Write("kavlo-cli: ");
            context.err.Write(Text(captions::kLeftOutLonger));
            context.err.Write(": ");
            context.err.WriteUnsigned(leftOut);
            context.err.Write('\n');
        }
    });
}

} // namespace kavlo::cli
