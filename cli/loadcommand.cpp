// kavlo-cli load: the total power of a channel load, or the level per
// channel of a given total.
#include "cli/commands.h"
#include "cli/jsonanswer.h"
#include "cli/linkoptions.h"
#include "cli/textblock.h"
#include "core/analysis/loadanalysis.h"
#include "core/messages.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// The load sheet's captions, so that one catalogue serves both.
constexpr Message kTotal{"tfkvcatvload.lbtotal.caption", "Total power"};
constexpr Message kHighest{"tfkvcatvload.lbhighest.caption", "Highest channel"};
constexpr Message kPerChannel{"tfkvcatvload.lbperchannel.caption", "Per channel"};

struct TLoadOptions {
    std::string channels;
    std::string level;
    std::string tilt = "0";
    std::string impedance = "75";
    std::string total;
};

void AnswerLoad(TRunContext& context, const TLoadOptions& options)
{
    const auto numbers = LinkNumbers(context, {options.channels, options.level, options.tilt, options.impedance});
    if (!numbers)
        return;
    const std::optional<TLoadPower> power = AnalyzeLoad(
        {.channels = (*numbers)[0], .lowestdBmV = (*numbers)[1], .tiltdB = (*numbers)[2], .impedance = (*numbers)[3]})
                                                .power;
    if (!power) {
        const std::string described = JoinedInput({"--channels", options.channels, "--level", options.level, "--tilt",
            options.tilt, "--impedance", options.impedance});
        ReportInvalid(context, TInput{described});
        return;
    }
    if (context.json) {
        nlohmann::ordered_json answer;
        answer["total_dbmv"] = power->totaldBmV;
        answer["total_dbm"] = power->totaldBm;
        answer["highest_dbmv"] = power->highestdBmV;
        WriteJsonAnswer(context, answer);
        return;
    }
    TextBlock block;
    block.Add(kTotal, ShownWithUnit(power->totaldBmV, "dBmV"));
    block.Add("", ShownWithUnit(power->totaldBm, "dBm"));
    block.Add(kHighest, ShownWithUnit(power->highestdBmV, "dBmV"));
    WriteAnswer(context, TInput{}, block);
}

void AnswerPerChannel(TRunContext& context, const TLoadOptions& options)
{
    const auto numbers = LinkNumbers(context, {options.channels, options.total});
    if (!numbers)
        return;
    const std::optional<double> level =
        AnalyzeLoad({.channels = (*numbers)[0], .givenTotaldBmV = (*numbers)[1]}).perChanneldBmV;
    if (!level) {
        const std::string described = JoinedInput({"--channels", options.channels, "--total", options.total});
        ReportInvalid(context, TInput{described});
        return;
    }
    if (context.json) {
        nlohmann::ordered_json answer;
        answer["per_channel_dbmv"] = *level;
        WriteJsonAnswer(context, answer);
        return;
    }
    TextBlock block;
    block.Add(kPerChannel, ShownWithUnit(*level, "dBmV"));
    WriteAnswer(context, TInput{}, block);
}

} // namespace

void AddLoadCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TLoadOptions>();
    CLI::App* command = app.add_subcommand("load", "The total power of a channel load, or the level per channel");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("--channels", options->channels, "Number of channels")->required();
    CLI::Option* level = command->add_option("--level", options->level, "Level of the lowest channel in dBmV");
    CLI::Option* tilt = command->add_option("--tilt", options->tilt, "Rise in dB from the lowest to the highest (0)");
    CLI::Option* impedance = command->add_option("--impedance", options->impedance, "Impedance in ohms (75)");
    CLI::Option* total =
        command->add_option("--total", options->total, "Total power in dBmV, for the level per channel");
    total->excludes(level)->excludes(tilt)->excludes(impedance);
    command->callback([&context, options, level, total] {
        if (total->count())
            AnswerPerChannel(context, *options);
        else if (level->count())
            AnswerLoad(context, *options);
        else
            throw CLI::RequiredError("--level or --total");
    });
}

} // namespace kavlo::cli
