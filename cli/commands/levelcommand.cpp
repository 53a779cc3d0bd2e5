// kavlo-cli level: one signal level in all ten units, as the signal power sheet shows it.
#include "cli/commands/commands.h"
#include "cli/commands/linkoptions.h"
#include "cli/inputs.h"
#include "cli/output/namedvalue.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/signallevelanalysis.h"
#include "core/numbers/numbertext.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// What may follow the value; "u" stands in for the micro sign where typing one is awkward.
constexpr TNamedValue<TLevelUnit> kUnitNames[] = {
    {"mW", uMilliwatt},
    {"W", uWatt},
    {"dBm", udBm},
    {"dBW", udBW},
    {"uV", uMicrovolt},
    {"\xC2\xB5V", uMicrovolt},
    {"mV", uMillivolt},
    {"V", uVolt},
    {"dBuV", udBuV},
    {"dB\xC2\xB5V", udBuV},
    {"dBmV", udBmV},
    {"dBV", udBV},
};

struct TLevelOptions {
    std::vector<std::string> inputs;
    std::string impedance = "75";
};

// "VALUE UNIT", with or without blanks between them: "-30 dBm", "60dBuV";
// the unit in any case, "dbmv" as well as "dBmV".
TInputError AnswerLevel(TRunContext& context, const TInput& input, TLevelNumber impedance, TRowsAnswerWriter& writer)
{
    std::string_view text = input.text;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::size_t unitStart = text.size();
    while (unitStart > 0 && text[unitStart - 1] != ' ' && text[unitStart - 1] != '\t'
           && ((text[unitStart - 1] >= 'A' && text[unitStart - 1] <= 'Z')
               || (text[unitStart - 1] >= 'a' && text[unitStart - 1] <= 'z')
               || static_cast<unsigned char>(text[unitStart - 1]) >= 0x80))
        --unitStart;
    const std::string_view unitText = text.substr(unitStart);
    const auto unit = ValueNamedIgnoringCase(kUnitNames, unitText);
    std::string_view number = text.substr(0, unitStart);
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t'))
        number.remove_suffix(1);
    while (!number.empty() && (number.front() == ' ' || number.front() == '\t'))
        number.remove_prefix(1);
    if (unitText.empty())
        return InputError(TInputReason::MissingUnit, number);
    if (!unit)
        return InputError(TInputReason::UnknownUnit, unitText);
    const TLevelNumber value = ReadLevelNumber(number, kPointSeparators);
    if (!value.IsFinite())
        return InputError(TInputReason::NotANumber, number);
    // A level is taken only when it has a finite value in all ten units, or
    // is zero in the linear ones.
    const TSignalLevelAnalysis analysis = AnalyzeSignalLevel(value, *unit, impedance, writer.Texts(context, input));
    if (!IsAnsweredLevel(analysis))
        return InputError(TInputReason::LevelOutOfRange, text);
    writer.Write(context, input, [&analysis](TRowSink& sink) { SignalLevelRows(analysis, sink); });
    return {};
}

} // namespace

void AddLevelCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TLevelOptions>();
    CLI::App* command = app.add_subcommand("level", "A signal level in all ten units");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("level", options->inputs,
        "VALUE UNIT (mW, W, dBm, dBW, uV, mV, V, dBuV, dBmV, dBV); - or none reads one a line");
    command->add_option("--impedance", options->impedance, "Impedance in ohms")->default_str("75");
    command->callback([&context, options] {
        const TLevelNumber impedance = ReadLevelNumber(options->impedance, kPointSeparators);
        if (!impedance.IsFinite() || impedance.value <= 0)
            throw CLI::ValidationError("--impedance", "'" + options->impedance + "' is not a positive number");
        auto writer = std::make_shared<TRowsAnswerWriter>();
        const auto answer = [impedance, writer](TRunContext& context, const TInput& input) {
            return AnswerLevel(context, input, impedance, *writer);
        };
        if (ReadsStandardInput(options->inputs)) {
            AnswerLines(context, answer);
            return;
        }
        if (options->inputs.empty())
            throw CLI::RequiredError("a level as VALUE UNIT (or - to read levels from standard input)");
        // The value and unit come as one argument or as two.
        AnswerArgument(context, JoinedInput(options->inputs), answer);
    });
}

} // namespace kavlo::cli
