// kavlo-cli hosts: every usable address of a network or a range, streamed.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/hostrows.h"
#include "core/net/hostsequence.h"
#include "core/net/prefixreader.h"
#include "core/net/rangereader.h"

#include <CLI/CLI.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavlo::cli {
namespace {

struct THostsOptions {
    std::vector<std::string> words;
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
};

template <typename Run>
void StreamHosts(TRunContext& context, const TInput& input, Run run, std::uint64_t limit)
{
    TResultRows rows;
    const TRowTexts texts = context.json ? rtValuesOnly : rtWithTexts;
    for (std::uint64_t written = 0; written < limit && context.out.Good(); ++written) {
        const auto next = run.Next();
        if (!next)
            break;
        HostRows(*next, texts, rows);
        WriteRowsLine(context, input, rows);
    }
}

// A bare address of either family; a length would make a range end ambiguous.
std::optional<TIPPrefix> ReadHostsRangeEnd(std::string_view text)
{
    const auto read = ReadIPPrefix(text);
    if (!read || text.find('/') != std::string_view::npos)
        return std::nullopt;
    return read.value;
}

// The two ends of a range as typed: "a-b", "a - b" or "a b"; none for a
// single word without a dash, which is a network.
std::optional<std::pair<std::string_view, std::string_view>> HostsRangeWords(const std::vector<std::string>& words)
{
    if (words.size() == 1) {
        const std::string_view word = words.front();
        const std::size_t dash = word.find('-');
        if (dash == std::string_view::npos)
            return std::nullopt;
        return std::pair{word.substr(0, dash), word.substr(dash + 1)};
    }
    if (words.size() == 2)
        return std::pair<std::string_view, std::string_view>{words[0], words[1]};
    return std::pair<std::string_view, std::string_view>{words[0], words[2]};
}

// Streams the answer; false when the words are no network and no range.
bool AnswerHosts(TRunContext& context, const TInput& input, const THostsOptions& options)
{
    const auto& words = options.words;
    if (words.size() > 3 || (words.size() == 3 && words[1] != "-"))
        return false;
    const auto ends = HostsRangeWords(words);
    if (!ends) {
        const auto read = ReadIPPrefix(words.front());
        if (!read)
            return false;
        std::visit(
            [&](const auto& prefix) { StreamHosts(context, input, UsableHosts(prefix), options.limit); }, read.value);
        return true;
    }
    const auto first = ReadHostsRangeEnd(ends->first);
    const auto last = ReadHostsRangeEnd(ends->second);
    if (!first || !last || first->index() != last->index())
        return false;
    if (const auto* from = std::get_if<TIPv4Prefix>(&*first))
        StreamHosts(
            context, input, TIPv4AddressRun(from->address, std::get<TIPv4Prefix>(*last).address), options.limit);
    else
        StreamHosts(context, input,
            TIPv6AddressRun(std::get<TIPv6Prefix>(*first).address, std::get<TIPv6Prefix>(*last).address),
            options.limit);
    return true;
}

} // namespace

void AddHostsCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<THostsOptions>();
    CLI::App* command = app.add_subcommand("hosts", "Every usable address of a network or a range, one a line");
    if (!IsNamedCommand(context, *command))
        return;
    command
        ->add_option("network", options->words,
            "IPv4 or IPv6 network (its usable hosts), or a range FIRST LAST, FIRST-LAST or FIRST - LAST (every "
            "address)")
        ->required();
    command->add_option("--limit", options->limit, "Stop after this many addresses")->check(LimitProblem);
    command->callback([&context, options] {
        // The arguments as one input, kept for every line that repeats it.
        std::string described;
        for (const std::string& word : options->words)
            described.append(described.empty() ? "" : " ").append(word);
        const TInput input{described};
        if (!AnswerHosts(context, input, *options)) {
            // A network's reason, or a range's.
            const auto& words = options->words;
            const TInputError why = words.size() == 1 && words[0].find('-') == std::string::npos
                                        ? ReadIPPrefix(words[0]).detail
                                        : ReadIPRange(described).error;
            ReportInvalid(context, input, why.IsError() ? why : InputError(TInputReason::NotValid));
        }
    });
}

} // namespace kavlo::cli
