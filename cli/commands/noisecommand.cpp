// kavlo-cli noise and cascade: the thermal noise floor, C/N into an
// amplifier, and the C/N of stages in cascade.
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

// Level and noise figure have no default: they are given together or not at all, and their
// presence turns the question from a noise floor into a C/N.
struct TNoiseOptions {
    std::string bandwidth = "4";
    std::string temperature = "290";
    std::string impedance = "75";
    std::string level;
    std::string noiseFigure;
};

// The words of the question, for the answer to repeat. With no options given they are --bandwidth
// 4 --temperature 290 --impedance 75, so the defaults used are visible.
std::string Described(const TNoiseOptions& options)
{
    std::vector<std::string> words{
        "--bandwidth", options.bandwidth, "--temperature", options.temperature, "--impedance", options.impedance};
    if (!options.level.empty())
        words.insert(words.end(), {"--level", options.level, "--nf", options.noiseFigure});
    return JoinedInput(words);
}

// Answers both forms of the command. `withAmplifier` must be true only when level and noise figure
// were both given, as the option rules in AddNoiseCommand ensure.
void AnswerNoise(TRunContext& context, const TNoiseOptions& options, bool withAmplifier)
{
    using R = TNumberRule;
    const std::string described = Described(options);
    const TInput input{described};
    // Both lists begin with the same three options, so indexes 0 to 2 mean the same in either. The
    // longer one adds level at 3 and noise figure at 4; without an amplifier their empty texts
    // must not be read as numbers.
    const auto numbers =
        withAmplifier
            ? LinkOptions(context, input,
                {{"--bandwidth", options.bandwidth, R::positive}, {"--temperature", options.temperature, R::positive},
                    {"--impedance", options.impedance, R::positive}, {"--level", options.level},
                    {"--nf", options.noiseFigure, R::notNegative}})
            : LinkOptions(context, input,
                {{"--bandwidth", options.bandwidth, R::positive}, {"--temperature", options.temperature, R::positive},
                    {"--impedance", options.impedance, R::positive}});
    if (!numbers)
        return;
    TNoiseQuestion question;
    question.bandwidth = (*numbers)[0];
    question.temperature = (*numbers)[1];
    question.impedance = (*numbers)[2];
    // Indexes 3 and 4 exist only in the longer list. Otherwise the two fields of the question stay
    // as TNoiseQuestion sets them.
    if (withAmplifier) {
        question.level = (*numbers)[3];
        question.noiseFigure = (*numbers)[4];
    }
    const TNoiseAnalysis analysis = AnalyzeNoise(question);
    const std::optional<TNoiseFloor>& floor = analysis.floor;
    const std::optional<double>& cn = analysis.carrierToNoisedB;
    // A missing C/N is a failure only when it was asked for; for the plain noise floor it is
    // expected.
    if (!floor || (withAmplifier && !cn)) {
        ReportInvalid(context, input);
        return;
    }
    WriteRowsAnswer(context, input, NoiseAnswerRows(analysis));
}

// The stages go through the same AnalyzeNoise as the noise command, but only `stages` is filled in
// and only the cascade result is looked at.
void AnswerCascade(TRunContext& context, const std::vector<std::string>& stages)
{
    // One list of numbers for all stages, in the order typed; if there is none, nothing is
    // analyzed.
    const auto numbers = LinkNumbers(context, stages);
    if (!numbers)
        return;
    TNoiseQuestion question;
    question.stages = *numbers;
    const TNoiseAnalysis analysis = AnalyzeNoise(question);
    const std::string described = JoinedInput(stages);
    if (!analysis.cascadedB) {
        ReportInvalid(context, TInput{described});
        return;
    }
    WriteRowsAnswer(context, TInput{described}, CascadeAnswerRows(analysis));
}

} // namespace

void AddNoiseCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TNoiseOptions>();
    CLI::App* command =
        app.add_subcommand("noise", "The thermal noise floor, and the C/N of a level into an amplifier");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("--bandwidth", options->bandwidth, "Noise bandwidth in MHz (4)");
    command->add_option("--temperature", options->temperature, "Noise temperature in kelvin (290)");
    command->add_option("--impedance", options->impedance, "Impedance in ohms (75)");
    CLI::Option* level = command->add_option("--level", options->level, "Input level in dBmV");
    CLI::Option* noiseFigure = command->add_option("--nf", options->noiseFigure, "Noise figure in dB");
    // Each needs the other, so one rule for each direction: --level without --nf and --nf without
    // --level are both usage errors.
    level->needs(noiseFigure);
    noiseFigure->needs(level);
    // Counting --level alone is enough to tell that the amplifier was given, because CLI11 has by
    // then checked that --nf came with it.
    command->callback([&context, options, level] { AnswerNoise(context, *options, level->count() > 0); });
}

void AddCascadeCommand(CLI::App& app, TRunContext& context)
{
    // The list is shared with the callback, as it is filled during parsing, after this function
    // has ended.
    auto stages = std::make_shared<std::vector<std::string>>();
    CLI::App* command = app.add_subcommand("cascade", "The C/N of stages in cascade");
    if (!IsNamedCommand(context, *command))
        return;
    // A positional option bound to a vector takes any number of values; `required` makes an empty
    // cascade a usage error.
    command->add_option("cn", *stages, "The C/N of each stage in dB")->required();
    command->callback([&context, stages] { AnswerCascade(context, *stages); });
}

} // namespace kavlo::cli
