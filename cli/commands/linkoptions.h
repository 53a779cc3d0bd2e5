#pragma once

#include "cli/runcontext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numbers of the CATV link commands: "." as decimal point, as every
// command reads them whatever the language.
namespace kavlo::cli {

// The number a text denotes; empty for a text that is not a finite number.
std::optional<double> LinkNumber(std::string_view text);

// Reads every text of `texts` as a number, in order; on the first that is
// not one, reports it as an invalid input and gives nothing.
std::optional<std::vector<double>> LinkNumbers(TRunContext& context, const std::vector<std::string>& texts);

// The words of a command line joined by blanks: a level typed as two words,
// or the name of an input whose numbers are valid one by one but not together.
std::string JoinedInput(const std::vector<std::string>& words);

} // namespace kavlo::cli
