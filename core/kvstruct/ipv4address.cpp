#include "core/kvstruct/ipv4address.h"

#include <bit>
#include <optional>

namespace kavlo {
namespace {

constexpr std::size_t kMaxNumberTextLength = 255;

// The value of an ASCII digit in `base`, or -1. Bytes outside ASCII are never digits.
constexpr int DigitValue(unsigned char c, unsigned base)
{
    unsigned value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? static_cast<int>(value) : -1;
}

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    if (text.size() > kMaxNumberTextLength)
        return std::nullopt;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size()) {
        const char c = text[i];
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16;
            ++i;
        } else if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        } else if (c == '%') {
            base = 2;
            ++i;
        } else if (c == '&') {
            base = 8;
            ++i;
        }
    }
    if (i == text.size())
        return std::nullopt;
    // Decimal may reach 2^31 only after a minus; a prefixed number may use all 32 bits.
    const std::uint64_t limit = base != 10 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(static_cast<unsigned char>(text[i]), base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        if (magnitude > limit)
            return std::nullopt;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

// Calls `part` for each "."-separated part; false as soon as one fails or
// the text does not have exactly four parts.
template <typename PartFn>
bool ForEachDottedPart(std::string_view text, PartFn part)
{
    int dots = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '.')
            continue;
        if (!part(dots, text.substr(start, i - start)))
            return false;
        if (i == text.size())
            break;
        if (++dots > 3)
            return false;
        start = i + 1;
    }
    return dots == 3;
}

} // namespace

std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue)
{
    return ReadInteger(text).value_or(defaultValue);
}

bool IsOctetText(std::string_view text)
{
    const std::int32_t value = TextToIntDef(text, -1);
    return value >= 0 && value <= 255;
}

bool IsIPv4Text(std::string_view text)
{
    return ForEachDottedPart(text, [](int, std::string_view part) { return IsOctetText(part); });
}

TIPv4Address TextToIPv4(std::string_view text)
{
    std::uint32_t value = 0;
    const bool valid = ForEachDottedPart(text, [&value](int, std::string_view part) {
        const std::int32_t octet = TextToIntDef(part, -1);
        if (octet < 0 || octet > 255)
            return false;
        value = (value << 8) | static_cast<std::uint32_t>(octet);
        return true;
    });
    return valid ? TIPv4Address{value} : TIPv4Address{};
}

std::string IPv4ToText(TIPv4Address address)
{
    std::string text;
    text.reserve(15);
    for (int index = 0; index < 4; ++index) {
        if (index > 0)
            text += '.';
        text += std::to_string(Octet(address, index));
    }
    return text;
}

bool IsIPv4MaskText(std::string_view text)
{
    return IsIPv4Text(text) && IsMask(TextToIPv4(text));
}

std::uint8_t MaskToPrefix(TIPv4Address mask)
{
    return IsMask(mask) ? static_cast<std::uint8_t>(std::popcount(mask.value)) : 0;
}

} // namespace kavlo
