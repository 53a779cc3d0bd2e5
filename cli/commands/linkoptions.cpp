/*
 * Turns typed texts into finite numbers for the link commands and reports those that cannot be
 * used. LinkNumber does the reading and stays silent; the functions for options and lists call it
 * and report a failure through the run context. An empty result from those therefore means that
 * the report is already made and the caller has only to stop. Lists end at their first bad entry,
 * so one call reports at most one problem.
 */
#include "cli/commands/linkoptions.h"

#include "core/catv/rolloffs.h"
#include "core/numbers/numbertext.h"

#include <cmath>
#include <limits>

namespace kavlo::cli {

std::optional<double> LinkNumber(std::string_view text)
{
    // NaN as the default fails the isfinite test below, as an infinite number does, so both give
    // an empty result.
    const std::optional<double> value =
        TextToFloatDef(text, std::numeric_limits<double>::quiet_NaN(), TNumberSeparators{".", ","});
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // "-0" is zero, without the sign that a product would carry on.
    return *value + 0.0;
}

std::optional<double> LinkOption(TRunContext& context, std::string_view name, const std::string& text)
{
    const std::optional<double> number = LinkNumber(text);
    if (!number) {
        // The report names the option with its text, as in "--name abc", while the reason carries
        // the text alone.
        const std::string described = JoinedInput({std::string(name), text});
        ReportInvalid(context, TInput{described}, InputError(TInputReason::NotANumber, text));
    }
    return number;
}

std::optional<double> RollOffOption(TRunContext& context, const std::string& text)
{
    const std::optional<double> number = LinkNumber(text);
    // A text that is no number and a number that is no roll-off take the same path below and get
    // the same reason.
    if (number && IsRollOff(*number))
        return number;
    const std::string described = JoinedInput({"--roll-off", text});
    ReportInvalid(context, TInput{described}, InputError(TInputReason::RollOffOutside));
    return std::nullopt;
}

// An empty list gives an empty vector, not an empty optional: only a bad text does that.
std::optional<std::vector<double>> LinkNumbers(TRunContext& context, const std::vector<std::string>& texts)
{
    std::vector<double> numbers;
    for (const std::string& text : texts) {
        const std::optional<double> number = LinkNumber(text);
        if (!number) {
            ReportInvalid(context, TInput{text}, InputError(TInputReason::NotANumber, text));
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::vector<double>> LinkOptions(
    TRunContext& context, const TInput& question, std::initializer_list<TLinkOption> options)
{
    std::vector<double> numbers;
    for (const TLinkOption& option : options) {
        const std::optional<double> number = LinkNumber(option.text);
        if (!number) {
            ReportInvalid(context, TInput{option.text}, InputError(TInputReason::NotANumber, option.text));
            return std::nullopt;
        }
        // Kept in a variable until the end of the pass, so the text is still there when a refusal
        // made from it is reported.
        const std::string named = JoinedInput({std::string(option.name), option.text});
        const TInputError refusal = NumberRuleError(option.rule, *number, named);
        if (refusal.IsError()) {
            ReportInvalid(context, question, refusal);
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::string JoinedInput(const std::vector<std::string>& words)
{
    std::string joined;
    // The blank goes before a word, and only once there is text: "-30" and "dBm" give "-30 dBm",
    // with no blank at either end.
    for (const std::string& word : words)
        joined.append(joined.empty() ? "" : " ").append(word);
    return joined;
}

} // namespace kavlo::cli
