#pragma once

#include <string>
#include <string_view>

namespace kavlo::cli {

// Whether a byte may reach a terminal as it is. A control byte or DEL in a
// quoted text could ring, move the cursor, start an escape sequence or end
// the line early and forge the next one.
constexpr bool IsPrintableByte(unsigned char byte)
{
    return byte >= 0x20 && byte != 0x7F;
}

// The text with each byte that is not printable as '?'.
std::string PrintableText(std::string_view text);

} // namespace kavlo::cli
