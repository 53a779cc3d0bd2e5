// kavlo-cli check: whether addresses and prefixes are valid, for scripts.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {

void AddCheckCommand(CLI::App& app, TRunContext& context)
{
    auto inputs = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("check", "Whether addresses and prefixes are valid: quiet, the status says");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("address", *inputs,
        "IPv4 or IPv6 address or prefix (a.b.c.d m.m.m.m too), one or more; - or none reads one a line");
    command->callback([&context, inputs] {
        if (inputs->empty() && !ReadsStandardInput(*inputs))
            throw CLI::RequiredError("an ADDRESS (or - to read addresses from standard input)");
        // Nothing on standard output for what is valid, nor a line for what is not.
        context.quiet = true;
        const auto answer = [](TRunContext&, const TInput& input) {
            const auto read = ReadIPPrefix(input.text);
            return read ? TInputError{} : read.detail;
        };
        AnswerAddressInputs(context, *inputs, answer);
    });
}

} // namespace kavlo::cli
