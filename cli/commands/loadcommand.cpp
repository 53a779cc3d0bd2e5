// kavlo-cli load: the total power of a channel load, or the level per
// channel of a given total.
#include "cli/commands/commands.h"
#include "cli/commands/linkoptions.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/linkanswerrows.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// Every option is kept as the text typed, so an answer can repeat it unchanged. The defaults are
// texts too and pass through the same number reading as typed values.
struct TLoadOptions {
    std::string channels;
    std::string level;
    std::string tilt = "0";
    std::string impedance = "75";
    std::string total;
};

void AnswerLoad(TRunContext& context, const TLoadOptions& options)
{
    // The input shown with the answer or a refusal is built before any number is read, so both
    // paths below name the same text. Tilt and impedance are in it even when they come from their
    // defaults.
    const std::string described = JoinedInput({"--channels", options.channels, "--level", options.level, "--tilt",
        options.tilt, "--impedance", options.impedance});
    const TInput input{described};
    // The order of this list fixes the indexes used below: 0 channels, 1 level, 2 tilt, 3
    // impedance. An option added in the middle shifts all those after it.
    const auto numbers = LinkOptions(context, input,
        {{"--channels", options.channels, TNumberRule::wholeCount}, {"--level", options.level},
            {"--tilt", options.tilt, TNumberRule::notNegative},
            {"--impedance", options.impedance, TNumberRule::positive}});
    if (!numbers)
        return;
    const TLoadAnalysis analysis = AnalyzeLoad(
        {.channels = (*numbers)[0], .lowestdBmV = (*numbers)[1], .tiltdB = (*numbers)[2], .impedance = (*numbers)[3]});
    // Texts that each pass their own rule can still give no power together, so the result is
    // checked before rows are made from it.
    if (!analysis.power) {
        ReportInvalid(context, input);
        return;
    }
    WriteRowsAnswer(context, input, LoadPowerAnswerRows(analysis));
}

// The reverse question: the total is given and the level of each channel is the answer. Tilt and
// impedance take no part, so they are neither read nor repeated.
void AnswerPerChannel(TRunContext& context, const TLoadOptions& options)
{
    const std::string described = JoinedInput({"--channels", options.channels, "--total", options.total});
    const TInput input{described};
    const auto numbers = LinkOptions(
        context, input, {{"--channels", options.channels, TNumberRule::wholeCount}, {"--total", options.total}});
    if (!numbers)
        return;
    const TLoadAnalysis analysis = AnalyzeLoad({.channels = (*numbers)[0], .givenTotaldBmV = (*numbers)[1]});
    if (!analysis.perChanneldBmV) {
        ReportInvalid(context, input);
        return;
    }
    WriteRowsAnswer(context, input, PerChannelAnswerRows(analysis));
}

} // namespace

void AddLoadCommand(CLI::App& app, TRunContext& context)
{
    // CLI11 writes into these fields while it parses, after this function has returned. The copy
    // of the pointer in the callback keeps them alive until then.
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
    // Exclusion looks at what the user typed, not at the fields, so the defaults of tilt and
    // impedance do not clash with --total.
    total->excludes(level)->excludes(tilt)->excludes(impedance);
    // The options given choose the question. Having neither --level nor --total is a usage error,
    // which CLI11 cannot find by itself because each is optional alone.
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
