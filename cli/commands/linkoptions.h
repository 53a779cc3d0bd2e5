#pragma once

#include "cli/runcontext.h"
#include "core/analysis/numberrules.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numbers of the CATV link commands: "." as decimal point, as every
// command reads them whatever the language.
namespace kavlo::cli {

// The number a text denotes; empty for a text that is not a finite number.
std::optional<double> LinkNumber(std::string_view text);

// The number an option's text denotes; empty after reporting the option and
// its text as an invalid input when it is not a finite number.
std::optional<double> LinkOption(TRunContext& context, std::string_view name, const std::string& text);

// The roll-off an option's text gives, from 0 to 1; empty after reporting the
// option as an invalid input and, in text, why.
std::optional<double> RollOffOption(TRunContext& context, const std::string& text);

// Reads every text of `texts` as a number, in order; on the first that is
// not one, reports it as an invalid input and gives nothing.
std::optional<std::vector<double>> LinkNumbers(TRunContext& context, const std::vector<std::string>& texts);

// An option of a link command: its name, its text as typed and what its
// number must be.
struct TLinkOption {
    std::string_view name;
    const std::string& text;
    TNumberRule rule = TNumberRule::number;
};

// Reads every option's number, in order. On the first text that is not a
// number, reports that text as an invalid input; on the first number its
// rule refuses, reports `question` with the reason, which names the option
// and its text. Gives nothing then.
std::optional<std::vector<double>> LinkOptions(
    TRunContext& context, const TInput& question, std::initializer_list<TLinkOption> options);

// The words of a command line joined by blanks: a level typed as two words,
// or the name of an input whose numbers are valid one by one but not together.
std::string JoinedInput(const std::vector<std::string>& words);

} // namespace kavlo::cli
