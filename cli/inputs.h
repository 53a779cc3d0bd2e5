#pragma once

#include "cli/runcontext.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo::cli {

// Answers one input that is known to be clean text; false when it is not valid.
using AnswerFunction = std::function<bool(TRunContext&, const TInput&)>;

// Whether the command reads standard input: its arguments are "-", or none
// while standard input is not a terminal.
bool ReadsStandardInput(const std::vector<std::string>& arguments);

// Each line of standard input, in order, one answer a line. A line that is too
// long, holds a NUL byte or is not UTF-8 is answered as not valid.
void AnswerLines(TRunContext& context, const AnswerFunction& answer);

// One input given on the command line.
void AnswerArgument(TRunContext& context, std::string_view text, const AnswerFunction& answer);

// Standard input when ReadsStandardInput, else every argument.
void AnswerInputs(TRunContext& context, const std::vector<std::string>& arguments, const AnswerFunction& answer);

} // namespace kavlo::cli
