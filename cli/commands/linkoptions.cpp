#include "cli/commands/linkoptions.h"

#include "core/numbers/numbertext.h"

#include <cmath>
#include <limits>

namespace kavlo::cli {

std::optional<double> LinkNumber(std::string_view text)
{
    const std::optional<double> value =
        TextToFloatDef(text, std::numeric_limits<double>::quiet_NaN(), TNumberSeparators{".", ","});
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // "-0" is zero, without the sign that a product would carry on.
    return *value + 0.0;
}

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

std::string JoinedInput(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words)
        joined.append(joined.empty() ? "" : " ").append(word);
    return joined;
}

} // namespace kavlo::cli
