// kavlo-cli cable: a cable's loss at one or two frequencies and its tilt.
#include "cli/commands/commands.h"
#include "cli/commands/linkoptions.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/linkanswerrows.h"
#include "core/catv/cableloss.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TCableOptions {
    std::vector<std::string> points;
    std::string length;
    std::vector<std::string> frequencies;
    std::string temperature = "20";
    std::string coefficient = "0.2";
};

// "F:A", a frequency in MHz and its attenuation in dB per 100 m.
std::optional<TCablePoint> Point(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const auto frequency = LinkNumber(std::string_view(text).substr(0, colon));
    const auto attenuation = LinkNumber(std::string_view(text).substr(colon + 1));
    if (!frequency || !attenuation)
        return std::nullopt;
    return TCablePoint{*frequency, *attenuation};
}

// The options as typed, to name an answer whose numbers are valid one by one
// but not together (two points at one frequency, say).
std::string Described(const TCableOptions& options)
{
    std::vector<std::string> words;
    for (const std::string& point : options.points)
        words.insert(words.end(), {"--point", point});
    words.insert(words.end(), {"--length", options.length});
    for (const std::string& frequency : options.frequencies)
        words.insert(words.end(), {"--at", frequency});
    words.insert(words.end(), {"--temperature", options.temperature, "--coefficient", options.coefficient});
    return JoinedInput(words);
}

void Answer(TRunContext& context, const TCableOptions& options)
{
    const std::string described = Described(options);
    const TInput input{described};
    std::vector<TCablePoint> points;
    for (const std::string& text : options.points) {
        const auto point = Point(text);
        if (!point) {
            ReportInvalid(context, TInput{text}, InputError(TInputReason::NotACablePoint, text));
            return;
        }
        // A frequency and a loss per 100 m, both above zero.
        const std::string named = JoinedInput({"--point", text});
        const TInputError refusal = Admits(TNumberRule::positive, point->frequency)
                                        ? NumberRuleError(TNumberRule::positive, point->dBPer100m, named)
                                        : NumberRuleError(TNumberRule::positive, point->frequency, named);
        if (refusal.IsError()) {
            ReportInvalid(context, input, refusal);
            return;
        }
        points.push_back(*point);
    }
    if (points.size() > 1 && points[0].frequency == points[1].frequency) {
        const std::string_view frequency = std::string_view(options.points[0]).substr(0, options.points[0].find(':'));
        ReportInvalid(context, input, InputError(TInputReason::PointsAtOneFrequency, frequency));
        return;
    }
    const auto numbers = LinkOptions(context, input,
        {{"--length", options.length, TNumberRule::notNegative},
            {"--temperature", options.temperature, TNumberRule::celsius}, {"--coefficient", options.coefficient}});
    if (!numbers)
        return;
    std::vector<double> frequencies;
    for (const std::string& text : options.frequencies) {
        const auto frequency = LinkOptions(context, input, {{"--at", text, TNumberRule::positive}});
        if (!frequency)
            return;
        frequencies.push_back(frequency->front());
    }
    TCableQuestion question;
    question.frequency1 = points[0].frequency;
    question.attenuation1 = points[0].dBPer100m;
    question.withSecondPoint = points.size() > 1;
    if (question.withSecondPoint) {
        question.frequency2 = points[1].frequency;
        question.attenuation2 = points[1].dBPer100m;
    }
    question.length = (*numbers)[0];
    question.temperature = (*numbers)[1];
    question.coefficient = (*numbers)[2];
    question.low = frequencies[0];
    const bool withTilt = frequencies.size() > 1;
    if (withTilt)
        question.high = frequencies[1];
    const TCableAnalysis analysis = AnalyzeCable(question);
    if (!analysis.law || !analysis.low || (withTilt && !analysis.high)) {
        ReportInvalid(context, input);
        return;
    }
    WriteRowsAnswer(context, input, CableAnswerRows(analysis, question.low.Value(), question.high.Value()));
}

} // namespace

void AddCableCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TCableOptions>();
    CLI::App* command = app.add_subcommand("cable", "A cable's loss at one or two frequencies, and the tilt");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("--point", options->points, "A data-sheet point F:A, MHz and dB per 100 m (once or twice)")
        ->required();
    command->add_option("--length", options->length, "Length in metres")->required();
    command->add_option("--at", options->frequencies, "A frequency of interest in MHz (once or twice)")->required();
    command->add_option("--temperature", options->temperature, "Temperature in degrees Celsius (20)");
    command->add_option("--coefficient", options->coefficient, "Change of the loss in % per degree Celsius (0.2)");
    command->callback([&context, options] {
        if (options->points.size() > 2)
            throw CLI::ValidationError("--point", "at most two points");
        if (options->frequencies.size() > 2)
            throw CLI::ValidationError("--at", "at most two frequencies");
        Answer(context, *options);
    });
}

} // namespace kavlo::cli
