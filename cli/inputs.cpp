#include "cli/inputs.h"

#include <unistd.h>

namespace kavlo::cli {
namespace {

void Answer(TRunContext& context, const TInput& input, const AnswerFunction& answer)
{
    if (input.problem != lpNone || !answer(context, input))
        ReportInvalid(context, input);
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
        Answer(context, {line.text, line.number, line.problem}, answer);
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

} // namespace kavlo::cli
