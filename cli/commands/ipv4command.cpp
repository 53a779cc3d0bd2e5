// kavlo-cli ipv4: the IPv4 analyzer.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "cli/output/namedvalue.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/ipv4networkanalysis.h"
#include "core/net/ipv4notation.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TIPv4Options {
    std::vector<std::string> inputs;
    std::string notation = "ip";
};

// Pairs each word of --notation with the constant that IPv4NetworkRows takes. The words must be
// the same as those in the IsMember check below.
constexpr TNamedValue<int> kIPv4Notations[] = {{"ip", ntIP}, {"dec", ntDEC}, {"hex", ntHEX}, {"bin", ntBIN}};

} // namespace

void AddIPv4Command(CLI::App& app, TRunContext& context)
{
    // Filled by CLI11 after this function has returned; the callback's copy of the pointer keeps
    // it alive until then.
    auto options = std::make_shared<TIPv4Options>();
    CLI::App* command = app.add_subcommand("ipv4", "Analyze an IPv4 address with its prefix length or mask");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("address", options->inputs,
        "ADDRESS[/PREFIX or /MASK] [MASK], one or more; - or none reads one a line from standard input");
    command
        ->add_option("--notation", options->notation, "How addresses and counts are written")
        // The table's words again: CLI11's check of literals touches fewer
        // pages at start-up than one of strings built from the table.
        ->check(CLI::IsMember({"ip", "dec", "hex", "bin"}))
        ->default_str("ip");
    command->callback([&context, options] {
        // The check has already refused other words, so ntIP is only a fallback. A word added to
        // the check but not to the table would be answered as "ip" without an error.
        const int notation = ValueNamed(kIPv4Notations, options->notation).value_or(ntIP);
        // Kept from line to line, with the room of its texts.
        auto writer = std::make_shared<TRowsAnswerWriter>();
        // Holds the writer through a shared pointer, so one writer serves each input although the
        // lambda's captures are const.
        const auto answer = [notation, writer](TRunContext& context, const TInput& input) {
            // A failed read hands back the reader's own reason, and nothing is written for that
            // input.
            const TPrefixRead<TIPv4Prefix> read = ReadIPv4Prefix(input.text);
            if (!read)
                return read.detail;
            const TIPv4NetworkAnalysis analysis = AnalyzeIPv4Network(read.value);
            writer->Write(context, input, [&](TRowSink& sink) { IPv4NetworkRows(analysis, notation, sink); });
            return TInputError{};
        };
        // Comes before the first answer, so a call without any address ends as a usage error with
        // no output.
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("an ADDRESS (or - to read addresses from standard input)");
        // The help allows a mask as a word of its own, so the arguments go through
        // AnswerAddressInputs, not through AnswerInputs as in the ipv6 command.
        AnswerAddressInputs(context, options->inputs, answer);
    });
}

} // namespace kavlo::cli
