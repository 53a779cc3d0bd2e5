#include "cli/inputs.h"

#include "core/net/prefixreader.h"

#include <unistd.h>

namespace kavlo::cli {
namespace {

void Answer(TRunContext& context, const TInput& input, const AnswerFunction& answer)
{
    const TInputError error = input.problem != lpNone ? LineProblemError(input.problem) : answer(context, input);
    if (error.IsError())
        ReportInvalid(context, input, error);
    if (context.outIsTerminal)
        context.out.Flush();
    if (context.errIsTerminal)
        context.err.Flush();
}

} // namespace

bool ReadsStandardInput(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return !::isatty(0);
    return arguments.size() == 1 && arguments.front() == "-";
}

void AnswerLines(TRunContext& context, const AnswerFunction& answer)
{
    LineReader reader(0);
    TInputLine line;
    while (reader.Next(line) && context.out.Good())
        if (line.problem != lpNone || !IsSkippedLine(line.text))
            Answer(context, {line.text, line.number, line.problem}, answer);
}

bool IsSkippedLine(std::string_view text)
{
    // Most lines start with their text: one look decides.
    if (!text.empty() && text.front() > ' ' && text.front() != '#')
        return false;
    const std::size_t first = text.find_first_not_of(" \t\r\f\v");
    return first == std::string_view::npos || text[first] == '#';
}

namespace {

bool IsBareIPv4Word(std::string_view word)
{
    return word.find_first_of("/:") == std::string_view::npos && word.find('.') != std::string_view::npos;
}

bool IsMaskWord(std::string_view word)
{
    return IsBareIPv4Word(word) && (IsMaskOrWildcardText(word) || word.starts_with("255."));
}

} // namespace

namespace {

// How many ends the words so far name, a "-" parting them like a blank.
int EndCount(std::string_view text)
{
    int ends = 0;
    bool inEnd = false;
    for (const char c : text) {
        const bool parts = c == ' ' || c == '-';
        ends += !parts && !inEnd;
        inEnd = !parts;
    }
    return ends;
}

} // namespace

std::vector<std::string> RangeArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> ranges;
    for (std::size_t i = 0; i < arguments.size();) {
        std::string range = arguments[i++];
        while (i < arguments.size() && (EndCount(range) < 2 || range.ends_with('-') || arguments[i].starts_with('-')))
            range += ' ' + arguments[i++];
        ranges.push_back(std::move(range));
    }
    return ranges;
}

std::vector<std::string> AddressArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i + 1 < arguments.size() && IsBareIPv4Word(arguments[i]) && IsMaskWord(arguments[i + 1])) {
            inputs.push_back(arguments[i] + ' ' + arguments[i + 1]);
            ++i;
        } else {
            inputs.push_back(arguments[i]);
        }
    }
    return inputs;
}

void AnswerArgument(TRunContext& context, std::string_view text, const AnswerFunction& answer)
{
    Answer(context, {text, 0, IsValidUtf8(text) ? lpNone : lpInvalidUtf8}, answer);
}

void AnswerInputs(TRunContext& context, const std::vector<std::string>& arguments, const AnswerFunction& answer)
{
    if (ReadsStandardInput(arguments)) {
        AnswerLines(context, answer);
        return;
    }
    for (const std::string& argument : arguments)
        AnswerArgument(context, argument, answer);
}

void AnswerAddressInputs(TRunContext& context, const std::vector<std::string>& arguments, const AnswerFunction& answer)
{
    if (ReadsStandardInput(arguments)) {
        AnswerLines(context, answer);
        return;
    }
    for (const std::string& input : AddressArguments(arguments))
        AnswerArgument(context, input, answer);
}

} // namespace kavlo::cli
