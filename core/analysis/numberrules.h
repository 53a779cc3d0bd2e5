#pragma once

#include "core/net/inputerror.h"

#include <cstdint>
#include <string_view>

namespace kavlo {

// What a number of a link calculator must be, as its field and its option
// admit it.
enum class TNumberRule : std::uint8_t {
    number,
    positive,
    notNegative,
    // A number of channels or of repeats: 1, 2, 3 ...
    wholeCount,
    // A temperature in degrees Celsius above absolute zero.
    celsius,
};

bool Admits(TNumberRule rule, double x);

// Why the rule refuses `x`, naming it as `shown` (the field's text, or an
// option with its text); None when the rule admits it.
TInputError NumberRuleError(TNumberRule rule, double x, std::string_view shown);

} // namespace kavlo
