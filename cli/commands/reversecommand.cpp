// kavlo-cli reverse: the reverse-DNS zones of an address or a network.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/prefixrows.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <string>
#include <variant>
#include <vector>

namespace kavlo::cli {

void AddReverseCommand(CLI::App& app, TRunContext& context)
{
    auto inputs = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("reverse", "The reverse-DNS zones of an address or a network");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("prefix", *inputs, "IPv4 or IPv6 address or prefix; - or none reads one a line");
    auto absolute = std::make_shared<bool>(false);
    command->add_flag("--absolute", *absolute, "End every zone name with the root's dot, as a zone file needs");
    command->callback([&context, inputs, absolute] {
        if (inputs->empty() && !ReadsStandardInput(*inputs))
            throw CLI::RequiredError("a PREFIX (or - to read prefixes from standard input)");
        // Kept from line to line, with the room of its texts.
        auto writer = std::make_shared<TRowsAnswerWriter>();
        const TZoneDot dot = *absolute ? zdAbsolute : zdRelative;
        AnswerAddressInputs(context, *inputs, [writer, dot](TRunContext& context, const TInput& input) {
            const auto read = ReadIPPrefix(input.text);
            if (!read)
                return read.detail;
            writer->Write(context, input, [&](TRowSink& sink) { ReverseZoneRows(read.value, dot, sink); });
            return TInputError{};
        });
    });
}

} // namespace kavlo::cli
