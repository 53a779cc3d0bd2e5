/*
 * Fills the numbered placeholders of a message with arguments in a single pass, so a "%1" inside
 * an argument stays as it is.
 */
#include "core/i18n/placeholders.h"

#include <vector>

namespace kavlo {
namespace {

bool IsPlaceholderDigit(char c)
{
    return c >= '1' && c <= '9';
}

// Whether each of "%1" to "%count" is in `text` once and no other is.
bool HoldsEachOnce(std::string_view text, std::size_t count)
{
    std::vector<int> seen(count, 0);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%' || !IsPlaceholderDigit(text[i + 1]))
            continue;
        const auto number = static_cast<std::size_t>(text[i + 1] - '1');
        // Numbers count from 0 here: with two arguments "%3" gives 2 and is refused, as is a
        // second "%1".
        if (number >= count || ++seen[number] > 1)
            return false;
        ++i;
    }
    for (const int times : seen)
        if (times != 1)
            return false;
    return true;
}

} // namespace

std::string WithArguments(const Message& message, std::initializer_list<std::string_view> arguments)
{
    std::string_view pattern = Text(message);
    if (!HoldsEachOnce(pattern, arguments.size()))
        pattern = message.defaultText;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && IsPlaceholderDigit(pattern[i + 1])) {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            // The default text is not checked, so a number without an argument is left out rather
            // than read past the list.
            if (number < arguments.size())
                text += arguments.begin()[number];
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

} // namespace kavlo
