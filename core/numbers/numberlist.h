#pragma once

#include "core/numbers/numbertext.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kavlo {

// Numbers separated by ";" or line breaks, each read as a field's number.
// Blank entries (a trailing ";" or an empty line) are passed over, and so are
// blanks after an entry. Empty when any entry is not a finite number or
// there is no entry at all.
std::optional<std::vector<double>> ReadNumberList(std::string_view text, const TNumberSeparators& separators);

} // namespace kavlo
