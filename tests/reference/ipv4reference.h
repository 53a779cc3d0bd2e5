#pragma once

// Slow readers written straight from the words of the rules, to check the
// fast ones against. Clarity over speed; no shared code with the core.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

inline std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    if (text.size() > 255)
        return std::nullopt;
    std::string rest(text);
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t'))
        rest.erase(0, 1);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.erase(0, 1);
    }
    int base = 10;
    for (const auto& [prefix, prefixBase] :
        {std::pair<std::string, int>{"0x", 16}, {"0X", 16}, {"$", 16}, {"x", 16}, {"X", 16}, {"%", 2}, {"&", 8}}) {
        if (rest.rfind(prefix, 0) == 0) {
            base = prefixBase;
            rest.erase(0, prefix.size());
            break;
        }
    }
    if (rest.empty())
        return std::nullopt;
    const std::string digits = std::string("0123456789abcdef").substr(0, base);
    unsigned __int128 magnitude = 0;
    for (char c : rest) {
        const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
        const auto position = digits.find(lower);
        if (position == std::string::npos)
            return std::nullopt;
        magnitude = magnitude * base + position;
        if (magnitude > 0xFFFFFFFFu)
            return std::nullopt;
    }
    if (base == 10) {
        if (magnitude > (negative ? 2147483648u : 2147483647u))
            return std::nullopt;
        return static_cast<std::int32_t>(
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
    }
    // Prefixed numbers use all 32 bits as two's complement; the sign comes last.
    const auto bits = static_cast<std::uint32_t>(magnitude);
    const auto value = static_cast<std::int64_t>(static_cast<std::int32_t>(bits));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -value : value));
}

// The address a dotted text denotes, or nothing.
inline std::optional<std::uint32_t> ReadDotted(std::string_view text)
{
    std::vector<std::string> parts{""};
    for (char c : text) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() != 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const std::string& part : parts) {
        const auto octet = ReadInteger(part);
        if (!octet || *octet < 0 || *octet > 255)
            return std::nullopt;
        value = value * 256 + static_cast<std::uint32_t>(*octet);
    }
    return value;
}

} // namespace reference
