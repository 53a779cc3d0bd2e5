// kavlo-cli level: one signal level in all ten units, as the signal power sheet shows it.
#include "cli/commands/commands.h"
#include "cli/commands/linkoptions.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/jsonanswer.h"
#include "cli/output/namedvalue.h"
#include "cli/output/textblock.h"
#include "core/catv/levelanalysis.h"
#include "core/i18n/kvlang.h"
#include "core/numbers/numbertext.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

enum TUnit { uMilliwatt, uWatt, udBm, udBW, uMicrovolt, uMillivolt, uVolt, udBuV, udBmV, udBV, uUnitCount };

// What may follow the value; "u" stands in for the micro sign where typing one is awkward.
constexpr TNamedValue<TUnit> kUnitNames[] = {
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

// The rows of the answer: JSON key and the sheet's caption of the unit.
struct TUnitRow {
    std::string_view key;
    Message caption;
};
constexpr std::array<TUnitRow, uUnitCount> kUnitRows{{
    {"mW", {"tfkvmain.lbmw.caption", "mW"}},
    {"W", {"tfkvmain.lbw.caption", "W"}},
    {"dBm", {"tfkvmain.lbdbm.caption", "dBm"}},
    {"dBW", {"tfkvmain.lbdbw.caption", "dBW"}},
    {"uV", {"tfkvmain.lbuv.caption", "\xCE\xBCV"}},
    {"mV", {"tfkvmain.lbmv.caption", "mV"}},
    {"V", {"tfkvmain.lbv.caption", "V"}},
    {"dBuV", {"tfkvmain.lbdbuv.caption", "dB\xCE\xBCV"}},
    {"dBmV", {"tfkvmain.lbdbmv.caption", "dBmV"}},
    {"dBV", {"tfkvmain.lbdbv.caption", "dBV"}},
}};

using TLevels = std::array<TLevelNumber, uUnitCount>;

// Where each unit sits in the sheet's two groups.
struct TSheetField {
    bool isPower;
    int index;
};
constexpr std::array<TSheetField, uUnitCount> kSheetFields{{
    {true, puMilliwatt},
    {true, puWatt},
    {true, pudBm},
    {true, pudBW},
    {false, vuMicrovolt},
    {false, vuMillivolt},
    {false, vuVolt},
    {false, vudBuV},
    {false, vudBmV},
    {false, vudBV},
}};

// The sheet's analysis: the entered group, then the other one through the impedance.
TLevels Levels(TLevelNumber value, TUnit unit, TLevelNumber impedance)
{
    const TSheetField entered = kSheetFields[unit];
    const TLevelAnalysis analysis =
        entered.isPower ? AnalyzePowerLevel(static_cast<TPowerUnit>(entered.index), value, impedance)
                        : AnalyzeVoltageLevel(static_cast<TVoltageUnit>(entered.index), value, impedance);
    TLevels levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TSheetField field = kSheetFields[i];
        levels[i] = field.isPower ? analysis.power[static_cast<std::size_t>(field.index)]
                                  : analysis.voltage[static_cast<std::size_t>(field.index)];
    }
    return levels;
}

const TNumberSeparators kSeparators{".", ","};

void WriteJson(TRunContext& context, const TInput& input, TLevelNumber impedance, const TLevels& levels)
{
    nlohmann::ordered_json answer;
    answer["input"] = JsonInput(input);
    answer["impedance"] = impedance.value;
    for (std::size_t i = 0; i < kUnitRows.size(); ++i) {
        if (levels[i].IsNumber() && std::isfinite(levels[i].value))
            answer[std::string(kUnitRows[i].key)] = levels[i].value;
        else
            answer[std::string(kUnitRows[i].key)] = nullptr;
    }
    WriteJsonAnswer(context, answer);
}

void WriteText(TRunContext& context, const TInput& input, const TLevels& levels)
{
    TextBlock block;
    for (std::size_t i = 0; i < kUnitRows.size(); ++i)
        block.Add(kUnitRows[i].caption, levels[i].IsNumber() ? FormatValue(levels[i].value, kSeparators)
                                                             : std::string(Text(kvlang::rs_invalid_input)));
    WriteAnswer(context, input, block);
}

struct TLevelOptions {
    std::vector<std::string> inputs;
    std::string impedance = "75";
};

// "VALUE UNIT", with or without blanks between them: "-30 dBm", "60dBuV".
bool AnswerLevel(TRunContext& context, const TInput& input, TLevelNumber impedance)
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
    const auto unit = ValueNamed(kUnitNames, text.substr(unitStart));
    std::string_view number = text.substr(0, unitStart);
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t'))
        number.remove_suffix(1);
    if (!unit)
        return false;
    // A level is taken only when it has a finite value in all ten units.
    const TLevels levels = Levels(ReadLevelNumber(number, kSeparators), *unit, impedance);
    if (!std::all_of(levels.begin(), levels.end(), [](const TLevelNumber& level) { return level.IsFinite(); }))
        return false;
    if (context.json)
        WriteJson(context, input, impedance, levels);
    else
        WriteText(context, input, levels);
    return true;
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
        const TLevelNumber impedance = ReadLevelNumber(options->impedance, kSeparators);
        if (!impedance.IsFinite() || impedance.value <= 0)
            throw CLI::ValidationError("--impedance", "'" + options->impedance + "' is not a positive number");
        const auto answer = [impedance](TRunContext& context, const TInput& input) {
            return AnswerLevel(context, input, impedance);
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
