/*
 * Turns an address or a count into decimal, hexadecimal or binary text, the form chosen by a
 * notation index. FormatIPv4 and FormatIPv4Count do the choosing. The octet-wise forms share
 * JoinOctets, which walks from the most significant octet, sets the dots and leaves the digits to
 * a callback.
 */
#include "core/net/ipv4notation.h"

#include "core/numbers/hexdigits.h"

#include <charconv>

namespace kavlo {
namespace {

// `length` is the exact length of the result: reserving no more keeps the
// 11-character hexadecimal form in the string's own buffer.
template <typename OctetFn>
std::string JoinOctets(TIPv4Address address, std::size_t length, OctetFn appendOctet)
{
    std::string text;
    text.reserve(length);
    for (int index = 0; index < 4; ++index) {
        if (index > 0)
            text += '.';
        appendOctet(text, Octet(address, index));
    }
    return text;
}

// Writes the lowest `digits` bits, highest first, and ignores those above, so callers may pass a
// shifted value unmasked: 5 with 8 digits gives 00000101.
void AppendBinary(std::string& text, std::uint32_t value, int digits)
{
    for (int bit = digits - 1; bit >= 0; --bit)
        text += static_cast<char>('0' + ((value >> bit) & 1u));
}

std::string ToChars(std::uint64_t value, int base)
{
    // Room for any 64-bit value in base 10 (20 digits) or 16 (16 digits), so the error code goes
    // unchecked; base 2 could need 64.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, base).ptr;
    std::string text(buffer, end);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

std::string IPv4ToHexText(TIPv4Address address)
{
    return JoinOctets(address, 11, [](std::string& text, std::uint8_t octet) {
        text += kHexDigits[octet >> 4];
        text += kHexDigits[octet & 0xF];
    });
}

std::string IPv4ToBinText(TIPv4Address address)
{
    // 35 is four groups of eight digits and three dots.
    return JoinOctets(address, 35, [](std::string& text, std::uint8_t octet) { AppendBinary(text, octet, 8); });
}

std::string FormatIPv4(TIPv4Address address, int notation)
{
    switch (notation) {
    case ntIP:
        return IPv4ToText(address);
    case ntDEC:
        return ToChars(address.value, 10);
    case ntHEX:
        return IPv4ToHexText(address);
    case ntBIN:
        return IPv4ToBinText(address);
    default:
        return {};
    }
}

std::string FormatIPv4Count(std::int64_t count, int notation)
{
    switch (notation) {
    case ntIP:
    case ntDEC:
        return std::to_string(count);
    case ntHEX:
        // A negative code such as kHostCountSingleHost (-1) shows as its two's complement,
        // FFFFFFFFFFFFFFFF, while the decimal form keeps the sign.
        return ToChars(static_cast<std::uint64_t>(count), 16);
    case ntBIN: {
        // The low 32 bits in four space-separated groups of eight.
        const auto bits = static_cast<std::uint32_t>(count);
        std::string text;
        text.reserve(35);
        for (int group = 3; group >= 0; --group) {
            AppendBinary(text, bits >> (8 * group), 8);
            if (group > 0)
                text += ' ';
        }
        return text;
    }
    default:
        return {};
    }
}

} // namespace kavlo
