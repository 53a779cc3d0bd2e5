// kavlo-cli aggregate: the fewest prefixes that cover exactly the given ones.
#include "cli/commands/commands.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/prefixrows.h"
#include "core/net/aggregate.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {

void AddAggregateCommand(CLI::App& app, TRunContext& context)
{
    auto inputs = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("aggregate", "The fewest prefixes that cover exactly the given ones");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("prefix", *inputs,
        "IPv4 and IPv6 prefixes or addresses, mixed; none (or -) reads one a line from standard input");
    command->callback([&context, inputs] {
        if (inputs->empty() && !ReadsStandardInput(*inputs))
            throw CLI::RequiredError("a PREFIX (or - to read prefixes from standard input)");
        TPrefixAggregator aggregator;
        // Invalid inputs are reported as they come; the valid ones still count.
        AnswerAddressInputs(context, *inputs, [&aggregator](TRunContext&, const TInput& input) {
            const auto read = ReadIPPrefix(input.text);
            if (!read)
                return read.detail;
            aggregator.Add(read.value);
            return TInputError{};
        });
        aggregator.Aggregate();
        TInput all;
        all.all = true;
        TResultRows rows;
        for (const TIPv4Prefix& prefix : aggregator.IPv4()) {
            PrefixRows(prefix, rows);
            WriteRowsLine(context, all, rows);
        }
        for (const TIPv6Prefix& prefix : aggregator.IPv6()) {
            PrefixRows(prefix, rows);
            WriteRowsLine(context, all, rows);
        }
    });
}

} // namespace kavlo::cli
