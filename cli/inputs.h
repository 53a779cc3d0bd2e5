#pragma once

#include "cli/runcontext.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo::cli {

// Answers one input that is known to be clean text; the reason when it is
// not valid, an error of reason None when it was answered.
using AnswerFunction = std::function<TInputError(TRunContext&, const TInput&)>;

// Whether the command reads standard input: its arguments are "-", or none
// while standard input is not a terminal.
bool ReadsStandardInput(const std::vector<std::string>& arguments);

// Each line of standard input, in order, one answer a line. A line that is too
// long, holds a NUL byte or is not UTF-8 is answered as not valid. A blank
// line, or one whose first character but blanks is "#", is passed over: a
// list may be spaced and commented.
void AnswerLines(TRunContext& context, const AnswerFunction& answer);

// One input given on the command line.
void AnswerArgument(TRunContext& context, std::string_view text, const AnswerFunction& answer);

// Whether a line of a list is a blank or a comment line.
bool IsSkippedLine(std::string_view text);

// The arguments as inputs: each its own, but an IPv4 address followed by a
// dotted mask or wildcard ("10.0.0.1 255.255.255.0") is one input of two
// words. A word after an address that starts with "255." is taken as a
// mask too, so a mask with a gap is refused as one rather than read as a host.
std::vector<std::string> AddressArguments(const std::vector<std::string>& arguments);

// The arguments grouped into ranges: "a-b" is one, "a - b", "a -b", "a- b"
// and "a b" join their words.
std::vector<std::string> RangeArguments(const std::vector<std::string>& arguments);

// Standard input when ReadsStandardInput, else every argument.
void AnswerInputs(TRunContext& context, const std::vector<std::string>& arguments, const AnswerFunction& answer);

// The same, the arguments taken as AddressArguments groups them.
void AnswerAddressInputs(TRunContext& context, const std::vector<std::string>& arguments, const AnswerFunction& answer);

} // namespace kavlo::cli
