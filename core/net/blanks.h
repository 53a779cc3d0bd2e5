#pragma once

#include <string_view>

namespace kavlo {

// Blanks and control characters, which the address readers pass over at
// either end of a text; bytes outside ASCII are kept.
constexpr bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) < 33;
}

constexpr std::string_view TrimBlanksAndControls(std::string_view text)
{
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace kavlo
