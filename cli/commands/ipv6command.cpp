// kavlo-cli ipv6: the IPv6 analyzer.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "cli/output/namedvalue.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/ipv6networkanalysis.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// Pairs each word of --notation with its text form. Changing a word here means changing it in the
// IsMember check, the default in TIPv6Options and the fallback in the callback as needed.
constexpr TNamedValue<TIPv6TextNotation> kIPv6Notations[] = {
    {"rfc5952", tnRfc5952}, {"expanded", tnExpanded}, {"alternative", tnAlternative}, {"compressed", tnCompressed}};

struct TIPv6Options {
    std::vector<std::string> inputs;
    std::string notation = "rfc5952";
};

} // namespace

void AddIPv6Command(CLI::App& app, TRunContext& context)
{
    // Outlives this function through the callback's copy of the pointer; CLI11 writes the parsed
    // texts into it later.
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
        // The exception leaves CLI11's parse as its own errors do, before a writer is made or an
        // input is read.
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("an ADDRESS (or - to read addresses from standard input)");
        // tnRfc5952 would be used only for a word that passes the check but is not in the table.
        const TIPv6TextNotation notation = ValueNamed(kIPv6Notations, options->notation).value_or(tnRfc5952);
        // Kept from line to line, with the room of its texts.
        auto writer = std::make_shared<TRowsAnswerWriter>();
        // The notation is copied and the writer shared, so the lambda depends on nothing local to
        // the callback.
        AnswerInputs(context, options->inputs, [notation, writer](TRunContext& context, const TInput& input) {
            const auto read = ReadIPv6Prefix(input.text);
            if (!read)
                return read.detail;
            // Not const, because the zone is added on the next line.
            TIPv6NetworkAnalysis analysis = AnalyzeIPv6Network(read.value);
            // The analysis is given only the prefix, while the reader returns the zone beside it.
            // It has to be copied before the rows are made, or an address such as fe80::1%eth0
            // would lose its zone in the answer.
            analysis.zone = read.zone;
            writer->Write(context, input, [&](TRowSink& sink) { IPv6NetworkRows(analysis, notation, sink); });
            return TInputError{};
        });
    });
}

} // namespace kavlo::cli
