// kavlo-cli eui64: the modified EUI-64 interface identifier of a MAC address
// and its address in a network.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/eui64analysis.h"
#include "core/net/pastedaddress.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TEui64Options {
    std::vector<std::string> inputs;
    std::string prefix = "fe80::/64";
};

} // namespace

void AddEui64Command(CLI::App& app, TRunContext& context)
{
    // Shared with the callback below: CLI11 fills these fields and runs the callback while it
    // parses, after this function has returned, so a local struct would be gone by then.
    auto options = std::make_shared<TEui64Options>();
    CLI::App* command = app.add_subcommand("eui64", "The EUI-64 interface identifier of a MAC address and its address");
    // Leaves the subcommand with its name and description only; the options and the callback are
    // added just for the command that passes this check.
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("mac", options->inputs,
        "MAC address (00:1a:2b:3c:4d:5e, 00-1a-..., 001a.2b3c.4d5e), one or more; - or none reads one a line");
    command->add_option("--prefix", options->prefix, "The network of the address, /64 or shorter")
        ->default_str("fe80::/64");
    command->callback([&context, options] {
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("a MAC address (or - to read them from standard input)");
        // Read once, before the first MAC address, so that each input is combined with the same
        // network.
        const TIPv6Prefix prefix = InterfacePrefixOptionValue("--prefix", options->prefix);
        // Kept from line to line, with the room of their texts.
        auto rows = std::make_shared<TResultRows>();
        // Captured copies are const inside the lambda; holding the rows through a pointer lets
        // each call refill them.
        AnswerInputs(context, options->inputs, [prefix, rows](TRunContext& context, const TInput& input) {
            const auto analysis = AnalyzeEui64(input.text, prefix);
            if (!analysis)
                return InputError(TInputReason::NotAMac, TrimPastedText(input.text));
            Eui64Rows(*analysis, context.json ? rtValuesOnly : rtWithTexts, *rows);
            WriteRowsAnswer(context, input, *rows);
            // A default error means the input was answered. Its type is spelled out because the
            // lambda's return type is deduced from its returns.
            return TInputError{};
        });
    });
}

} // namespace kavlo::cli
