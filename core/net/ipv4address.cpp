#include "core/net/ipv4address.h"

#include "core/numbers/hexdigits.h"

#include <bit>
#include <optional>

namespace kavlo {
namespace {

constexpr std::size_t kMaxNumberTextLength = 255;

// The value of an ASCII digit in `base`, or -1.
constexpr int DigitValue(char c, unsigned base)
{
    const int value = HexDigitValue(c);
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// A part as an octet, 0 to 255, or -1 when it is not one.
int OctetValue(std::string_view part)
{
    const std::int32_t value = ReadInteger(part).value_or(-1);
    return value >= 0 && value <= 255 ? value : -1;
}

struct DottedPart {
    std::size_t end; // index of the "." after the part, or the text's size
    int octet; // -1 when the part is not an octet
};

DottedPart ReadDottedPart(std::string_view text, std::size_t start)
{
    // The usual part, one to three decimal digits, is read in the pass that
    // finds its end; it means the same under the lenient reader.
    std::size_t end = start;
    int value = 0;
    while (end < text.size() && end - start < 3 && text[end] >= '0' && text[end] <= '9') {
        value = value * 10 + (text[end] - '0');
        ++end;
    }
    if (end > start && (end == text.size() || text[end] == '.'))
        return {end, value <= 255 ? value : -1};
    // Anything else (blanks, a sign, a base prefix) goes to the lenient reader.
    while (end < text.size() && text[end] != '.')
        ++end;
    return {end, OctetValue(text.substr(start, end - start))};
}

// The value of a dotted text, or nothing unless it has exactly four parts
// and each is an octet.
std::optional<std::uint32_t> ReadDotted(std::string_view text)
{
    std::uint32_t value = 0;
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const DottedPart read = ReadDottedPart(text, start);
        if (read.octet < 0 || (read.end == text.size()) != (part == 3))
            return std::nullopt;
        value = (value << 8) | static_cast<std::uint32_t>(read.octet);
        start = read.end + 1;
    }
    return value;
}

constexpr bool IsSign(char c)
{
    return c == '+' || c == '-';
}

// Whether a part of a dotted text begins, after the blanks the parts may
// have, with a sign.
bool HasSignedPart(std::string_view text)
{
    bool atPartStart = true;
    for (const char c : text) {
        if (atPartStart && (c == ' ' || c == '\t'))
            continue;
        if (atPartStart && IsSign(c))
            return true;
        atPartStart = c == '.';
    }
    return false;
}

} // namespace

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
        const int digit = DigitValue(text[i], base);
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

std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue)
{
    return ReadInteger(text).value_or(defaultValue);
}

std::optional<std::int32_t> ReadUnsignedInteger(std::string_view text)
{
    if (text.empty() || text.front() == ' ' || text.front() == '\t' || IsSign(text.front()))
        return std::nullopt;
    const std::optional<std::int32_t> value = ReadInteger(text);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

std::optional<TIPv4Address> ReadUnsignedIPv4(std::string_view text)
{
    if (HasSignedPart(text))
        return std::nullopt;
    return ReadIPv4(text);
}

bool IsOctetText(std::string_view text)
{
    return OctetValue(text) >= 0;
}

std::optional<TIPv4Address> ReadIPv4(std::string_view text)
{
    const std::optional<std::uint32_t> value = ReadDotted(text);
    if (!value)
        return std::nullopt;
    return TIPv4Address{*value};
}

std::optional<TIPv4Address> ReadIPv4Mask(std::string_view text)
{
    const std::optional<TIPv4Address> mask = ReadIPv4(text);
    if (!mask || !IsMask(*mask))
        return std::nullopt;
    return mask;
}

std::optional<std::int32_t> ReadIntegerBetween(std::string_view text, std::int32_t lowest, std::int32_t highest)
{
    const std::optional<std::int32_t> value = ReadInteger(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

std::optional<std::uint8_t> ReadPrefixLength(std::string_view text)
{
    return ReadIntegerBetween(text, 0, 32);
}

bool IsIPv4Text(std::string_view text)
{
    return ReadIPv4(text).has_value();
}

TIPv4Address TextToIPv4(std::string_view text)
{
    return ReadIPv4(text).value_or(TIPv4Address{});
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
    return ReadIPv4Mask(text).has_value();
}

} // namespace kavlo
