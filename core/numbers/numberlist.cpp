#include "core/numbers/numberlist.h"

#include "core/numbers/levelnumber.h"

namespace kavlo {

namespace {

constexpr std::string_view kEntrySeparators = ";\n";
// Blanks, tabs and the carriage return of a pasted Windows line.
constexpr std::string_view kTrailingBlanks = " \t\r";

std::string_view WithoutTrailingBlanks(std::string_view entry)
{
    const std::size_t last = entry.find_last_not_of(kTrailingBlanks);
    return last == std::string_view::npos ? std::string_view{} : entry.substr(0, last + 1);
}

} // namespace

std::optional<std::vector<double>> ReadNumberList(std::string_view text, const TNumberSeparators& separators)
{
    std::vector<double> numbers;
    while (true) {
        const std::size_t end = text.find_first_of(kEntrySeparators);
        const std::string_view entry = WithoutTrailingBlanks(text.substr(0, end));
        if (!entry.empty()) {
            const TLevelNumber number = ReadLevelNumber(entry, separators);
            if (!number.IsNumber())
                return std::nullopt;
            numbers.push_back(number.value);
        }
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    if (numbers.empty())
        return std::nullopt;
    return numbers;
}

} // namespace kavlo
