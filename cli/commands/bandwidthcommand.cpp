// kavlo-cli bandwidth: a channel's width and rates from any one of them.
#include "cli/commands/commands.h"
#include "cli/commands/linkoptions.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/channelrows.h"
#include "core/catv/channelanalysis.h"
#include "core/catv/constellations.h"
#include "core/catv/rolloffs.h"
#include "core/numbers/numbertext.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace kavlo::cli {
namespace {

struct TBandwidthOptions {
    std::string constellation;
    std::string width;
    std::string symbolRate;
    std::string dataRate;
    std::string infoRate;
    std::string rollOff = "0.15";
};

// The roll-offs of the standards, for --help.
std::string CommonRollOffs()
{
    std::string text;
    for (const TRollOff& common : kCommonRollOffs)
        text.append(text.empty() ? "" : "; ")
            .append(RollOffText(common, kPointSeparators))
            .append(" ")
            .append(Text(common.use));
    return text;
}

} // namespace

void AddBandwidthCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TBandwidthOptions>();
    CLI::App* command = app.add_subcommand("bandwidth", "A channel's width, symbol, data and information rate");
    if (!IsNamedCommand(context, *command))
        return;
    std::string names;
    for (const TConstellation& constellation : kConstellations)
        names.append(names.empty() ? "" : ", ").append(constellation.name);
    command->add_option("--constellation", options->constellation, "Modulation: " + names)->required();
    CLI::Option* width = command->add_option("--width", options->width, "Channel width in MHz");
    CLI::Option* symbol = command->add_option("--symbol-rate", options->symbolRate, "Symbol rate in Mbaud");
    CLI::Option* data = command->add_option("--data-rate", options->dataRate, "Data rate in Mbit/s");
    CLI::Option* info = command->add_option("--info-rate", options->infoRate, "Information rate in Mbit/s");
    command->add_option("--roll-off", options->rollOff,
        "Roll-off factor from 0 to 1, the width being (1 + roll-off) times the symbol rate (0.15); common: "
            + CommonRollOffs());
    width->excludes(symbol)->excludes(data)->excludes(info);
    symbol->excludes(data)->excludes(info);
    data->excludes(info);
    command->callback([&context, options, width, symbol, data, info] {
        const auto index = ConstellationIndex(options->constellation);
        if (!index)
            throw CLI::ValidationError("--constellation", "'" + options->constellation + "' is not one of " + "the "
                                                              + std::to_string(kConstellations.size())
                                                              + " modulations (see --help)");
        TRateDirection given;
        std::string text;
        if (width->count()) {
            given = rdFromChannelWidth;
            text = options->width;
        } else if (symbol->count()) {
            given = rdFromSymbolRate;
            text = options->symbolRate;
        } else if (data->count()) {
            given = rdFromDataRate;
            text = options->dataRate;
        } else if (info->count()) {
            given = rdFromInfoRate;
            text = options->infoRate;
        } else {
            throw CLI::RequiredError("one of --width, --symbol-rate, --data-rate or --info-rate");
        }
        const auto rollOff = RollOffOption(context, options->rollOff);
        if (!rollOff)
            return;
        const TInput input{text};
        const auto rates = AnalyzeChannel(given, ReadLevelNumber(text, kPointSeparators), *index, *rollOff);
        if (!rates) {
            // A number, then, that is no rate: zero, below, or too large to be one.
            const bool number = ReadLevelNumber(text, kPointSeparators).IsFinite();
            ReportInvalid(context, input,
                number ? InputError(TInputReason::NotAboveZero, text) : InputError(TInputReason::NotANumber, text));
            return;
        }
        WriteRowsAnswer(context, input, ChannelRows(*rates, *index, *rollOff));
    });
}

} // namespace kavlo::cli
