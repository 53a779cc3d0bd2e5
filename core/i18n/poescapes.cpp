#include "core/i18n/poescapes.h"

#include "core/numbers/hexdigits.h"

#include <string>

namespace kavlo {
namespace {

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The library's lexer drops every backslash that ends a line, with the line
// end, before it reads anything else: inside a string or not, after another
// backslash or not. "\\<newline>0" is an escaped NUL to it.
std::string JoinContinuedLines(std::string_view bytes)
{
    std::string joined;
    joined.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        else
            joined += bytes[i];
    }
    return joined;
}

} // namespace

// The library hands texts out as C strings, so a NUL in one would cut it short.
bool HasNulInText(std::string_view typed)
{
    if (typed.find('\0') != std::string_view::npos)
        return true;
    const std::string bytes = JoinContinuedLines(typed);
    const std::size_t size = bytes.size();
    bool inString = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (!inString) {
            if (c == '#')
                while (i + 1 < size && bytes[i + 1] != '\n')
                    ++i;
            inString = c == '"';
            continue;
        }
        if (c == '"' || c == '\n') {
            inString = false;
            continue;
        }
        if (c != '\\' || i + 1 == size)
            continue;
        unsigned value = 0;
        int digits = 0;
        if (IsOctalDigit(bytes[i + 1])) {
            for (; digits < 3 && i + 1 < size && IsOctalDigit(bytes[i + 1]); ++digits)
                value = value * 8 + unsigned(bytes[++i] - '0');
        } else if (bytes[i + 1] == 'x') {
            ++i;
            for (; i + 1 < size && HexDigitValue(bytes[i + 1]) >= 0; ++digits)
                value = (value * 16 + unsigned(HexDigitValue(bytes[++i]))) & 0xFF;
        } else {
            ++i; // \" and \\ neither end the string nor escape what follows
        }
        if (digits > 0 && (value & 0xFF) == 0)
            return true;
    }
    return false;
}

} // namespace kavlo
