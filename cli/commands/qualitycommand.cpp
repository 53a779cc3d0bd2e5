// kavlo-cli quality: the uncoded error rates of a constellation at a MER,
// the channel's Shannon capacity, and the MER each constellation needs for a
// target bit error rate.
#include "cli/commands/commands.h"
#include "cli/commands/linkoptions.h"
#include "cli/output/captions.h"
#include "cli/output/jsonrows.h"
#include "cli/output/rowsanswer.h"
#include "cli/output/textblock.h"
#include "core/analysis/qualityanalysis.h"
#include "core/catv/constellations.h"
#include "core/numbers/numbertext.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kavlo::cli {
namespace {

// The options as typed. An empty width or target means that it was not given, while the roll-off
// always has a text.
struct TQualityOptions {
    std::string constellation;
    std::string mer;
    std::string width;
    std::string rollOff = "0.15";
    std::string target;
};

// The unit a row's key ends in, as the text shows it.
struct TKeyUnit {
    std::string_view suffix;
    std::string_view unit;
};

// No suffix here is the end of another, so at most one entry fits a key and their order does not
// matter.
constexpr TKeyUnit kKeyUnits[] = {{"_db", "dB"}, {"_mhz", "MHz"}, {"_mbps", "Mbit/s"}, {"_percent", "%"}};

std::string ShownWithUnit(const TResultRow& row)
{
    // A row without a value keeps its text bare, since a unit after a placeholder would read as a
    // quantity. A row with a value, a key ending in "_mhz" and the text "8" is shown as "8 MHz".
    for (const TKeyUnit& unit : kKeyUnits)
        if (row.key.ends_with(unit.suffix) && !std::holds_alternative<std::monostate>(row.value))
            return row.text + " " + std::string(unit.unit);
    return row.text;
}

// The quality rows on one line, then a line a constellation of the
// required-MER table, each repeating the question, as the subnet table does;
// in JSON or as --field values.
void WriteJson(TRunContext& context, const std::string& question, const TQualityAnalysis& analysis)
{
    const TInput input{question};
    WriteRowsLine(context, input, QualityRows(analysis, kPointSeparators));
    for (const TResultRows& rows : RequiredMerRows(analysis, kPointSeparators))
        WriteRowsLine(context, input, rows);
}

// The required-MER table in columns: a header of the target BERs, then one
// line a constellation.
TextBlock RequiredMerTable(const TQualityAnalysis& analysis)
{
    constexpr std::size_t kColumnWidth = 13;
    const auto columns = [](const std::vector<std::string>& cells) {
        std::string line;
        // A cell of 6 characters gets 7 blanks to fill 13; one of 13 or more still gets one, so
        // neighbours never run together. The blanks after the last cell are then removed.
        for (const std::string& cell : cells)
            line.append(cell).append(cell.size() < kColumnWidth ? kColumnWidth - cell.size() : 1, ' ');
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        return line;
    };
    std::vector<std::string> targets;
    // The header must list the targets in the order in which RequiredMerRows gives its columns:
    // the standard ones, then the user's own when there is one.
    for (const double target : kStandardTargetBers)
        targets.push_back(FormatScientific(target, kPointSeparators));
    if (analysis.targetBer)
        targets.push_back(FormatScientific(*analysis.targetBer, kPointSeparators));
    TextBlock block;
    block.Add(Label(quality::kRequiredMer) + " (dB)", columns(targets));
    for (const TResultRows& rows : RequiredMerRows(analysis, kPointSeparators)) {
        std::vector<std::string> cells;
        // The first row names the constellation and becomes the label of the line, so the cells
        // start at index 1.
        for (std::size_t i = 1; i < rows.size(); ++i)
            cells.push_back(rows[i].text);
        block.Add(rows.front().text, columns(cells));
    }
    return block;
}

// The rates, then the required-MER table, then the note on uncoded rates. Both blocks are written
// with an empty input, so the question is not passed on as it is for JSON.
void WriteText(TRunContext& context, const TQualityAnalysis& analysis)
{
    TextBlock block;
    for (const TResultRow& row : QualityRows(analysis, kPointSeparators))
        block.Add(row.caption, ShownWithUnit(row));
    WriteAnswer(context, TInput{}, block);
    WriteAnswer(context, TInput{}, RequiredMerTable(analysis));
    context.out.Write("\n");
    context.out.Write(Text(quality::kUncoded));
    context.out.Write("\n");
}

// The question as the options gave it, for the answer lines to repeat.
std::string Question(const TQualityOptions& options)
{
    std::vector<std::string> words{"--constellation", options.constellation, "--mer", options.mer};
    // The two optional texts are added only when they are not empty. The pairs hold pointers, so
    // the loop does not copy the strings.
    for (const auto& [name, text] : {std::pair{"--width", &options.width}, std::pair{"--target", &options.target}})
        if (!text->empty())
            words.insert(words.end(), {name, *text});
    // The roll-off is added even when it is the default, so the answer shows which value was used.
    words.insert(words.end(), {"--roll-off", options.rollOff});
    return JoinedInput(words);
}

// The option of a refused input and its text.
std::string RefusedInput(TQualityFault fault, const TQualityOptions& options)
{
    switch (fault) {
    case qfMer:
        return JoinedInput({"--mer", options.mer});
    case qfChannelWidth:
        return JoinedInput({"--width", options.width});
    case qfRollOff:
        return JoinedInput({"--roll-off", options.rollOff});
    case qfTargetBer:
        return JoinedInput({"--target", options.target});
    // The callback refuses an unknown constellation before the analysis, so these cases only
    // complete the switch; they fall to the constellation as the option to name.
    case qfNone:
    case qfConstellation:
        break;
    }
    return JoinedInput({"--constellation", options.constellation});
}

// Reports a fault found by the analysis, where each text was a number but its value does not fit.
// RefusedInput picks the option to show and this switch the reason, so a new fault needs a case in
// both.
void Refuse(TRunContext& context, TQualityFault fault, const TQualityOptions& options)
{
    const std::string input = RefusedInput(fault, options);
    TInputReason reason = TInputReason::NotValid;
    switch (fault) {
    case qfMer:
        reason = TInputReason::MerNotFinite;
        break;
    case qfChannelWidth:
        reason = TInputReason::ChannelWidthUnfit;
        break;
    case qfRollOff:
        reason = TInputReason::RollOffOutside;
        break;
    case qfTargetBer:
        reason = TInputReason::TargetBerOutside;
        break;
    case qfNone:
    case qfConstellation:
        break;
    }
    ReportInvalid(context, TInput{input}, InputError(reason));
}

// The number an option's text denotes, when it was given; false after
// reporting a text that is no number.
bool ReadOption(TRunContext& context, const CLI::Option* option, const std::string& name, const std::string& text,
    std::optional<double>& number)
{
    // A null option stands for a required one, which is always read. An optional one that was not
    // given is no failure: the result is true and `number` stays empty.
    if (option != nullptr && option->count() == 0)
        return true;
    number = LinkOption(context, name, text);
    return number.has_value();
}

} // namespace

void AddQualityCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TQualityOptions>();
    CLI::App* command = app.add_subcommand("quality",
        "Symbol and bit error rates at a MER, and the MER a target bit error rate needs (uncoded, theoretical, "
        "white Gaussian noise)");
    if (!IsNamedCommand(context, *command))
        return;
    // The help text takes its names from the same table that defines the constellations, so a new
    // one appears in it without a change here.
    std::string names;
    for (const TConstellation& constellation : kConstellations)
        names.append(names.empty() ? "" : ", ").append(constellation.name);
    command->add_option("--constellation", options->constellation, "Modulation: " + names)->required();
    command->add_option("--mer", options->mer, "MER in dB, taken as Es/N0")->required();
    CLI::Option* width =
        command->add_option("--width", options->width, "Channel width in MHz, for the Shannon capacity");
    command->add_option("--roll-off", options->rollOff, "Roll-off factor from 0 to 1 (0.15)");
    CLI::Option* target = command->add_option(
        "--target", options->target, "A bit error rate of your own between 0 and 0.5 for the required-MER table");
    // `width` and `target` are captured so that ReadOption can ask whether they were given. The
    // options belong to the command, which is still there when its callback runs.
    command->callback([&context, options, width, target] {
        // The name is looked up before any number is read. An unknown one is a usage error thrown
        // to CLI11, unlike a number that does not fit, which is reported as an invalid input.
        const auto index = ConstellationIndex(options->constellation);
        if (!index)
            throw CLI::ValidationError("--constellation", "'" + options->constellation + "' is not one of the "
                                                              + std::to_string(kConstellations.size())
                                                              + " modulations (see --help)");
        TQualityInput input;
        input.constellationIndex = *index;
        std::optional<double> mer;
        std::optional<double> rollOff;
        // The tests run left to right and stop at the first failure, so only one option is
        // reported. Width and target go straight into the question and stay empty when not given.
        if (!ReadOption(context, nullptr, "--mer", options->mer, mer)
            || !ReadOption(context, width, "--width", options->width, input.channelWidth)
            || !(rollOff = RollOffOption(context, options->rollOff))
            || !ReadOption(context, target, "--target", options->target, input.targetBer))
            return;
        // Both hold a value here, because the condition above returns whenever either could not be
        // read.
        input.merDb = *mer;
        input.rollOff = *rollOff;
        // The analysis checks the ranges; its fault must be looked at before the results are
        // written.
        const TQualityAnalysis analysis = AnalyzeQuality(input);
        if (analysis.fault != qfNone) {
            Refuse(context, analysis.fault, *options);
            return;
        }
        if (context.json || !context.fields.empty())
            WriteJson(context, Question(*options), analysis);
        else
            WriteText(context, analysis);
    });
}

} // namespace kavlo::cli
