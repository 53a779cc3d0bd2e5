// kavlo-cli reverse: the reverse-DNS zones of an address or a network.
#include "cli/commands/commands.h"
#include "cli/commands/zonenames.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/jsonanswer.h"
#include "cli/output/textblock.h"
#include "core/net/prefixreader.h"
#include "core/net/reversezones.h"

#include <CLI/CLI.hpp>

#include <string>
#include <variant>
#include <vector>

namespace kavlo::cli {
namespace {

TReverseZones ZonesOf(const TIPPrefix& prefix)
{
    return std::visit([](const auto& family) { return TReverseZones(family); }, prefix);
}

} // namespace

void AddReverseCommand(CLI::App& app, TRunContext& context)
{
    auto inputs = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("reverse", "The reverse-DNS zones of an address or a network");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("prefix", *inputs, "IPv4 or IPv6 address or prefix; - or none reads one a line");
    command->callback([&context, inputs] {
        if (inputs->empty() && !ReadsStandardInput(*inputs))
            throw CLI::RequiredError("a PREFIX (or - to read prefixes from standard input)");
        AnswerInputs(context, *inputs, [](TRunContext& context, const TInput& input) {
            const auto read = ReadIPPrefix(input.text);
            if (!read)
                return false;
            const std::vector<std::string> zones = ZoneNames(ZonesOf(read.value));
            if (context.json) {
                nlohmann::ordered_json answer;
                answer["input"] = JsonInput(input);
                answer["zones"] = zones;
                WriteJsonAnswer(context, answer);
            } else {
                TextBlock block;
                block.AddList(captions::kReverseZones, zones, input.line > 0);
                WriteAnswer(context, input, block);
            }
            return true;
        });
    });
}

} // namespace kavlo::cli
