#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// One IPv6 address in network order: byte 0 is the most significant, group g
// is bytes 2g and 2g + 1. The all-zero value is "::" and also what the reader
// gives for text that is not an address.
struct TIPv6Address {
    std::array<std::uint8_t, 16> bytes{};

    // Byte by byte from byte 0 is the order of the unsigned 128-bit number.
    friend constexpr auto operator<=>(const TIPv6Address&, const TIPv6Address&) = default;
};

constexpr void IPv6Clear(TIPv6Address& address)
{
    address.bytes.fill(0);
}

// 0 for an index above 7.
constexpr std::uint16_t IPv6GetGroup(const TIPv6Address& address, std::uint8_t index)
{
    if (index > 7)
        return 0;
    return static_cast<std::uint16_t>(address.bytes[2 * index] << 8 | address.bytes[2 * index + 1]);
}

// An index above 7 leaves the address unchanged.
constexpr void IPv6SetGroup(TIPv6Address& address, std::uint8_t index, std::uint16_t value)
{
    if (index > 7)
        return;
    address.bytes[2 * index] = static_cast<std::uint8_t>(value >> 8);
    address.bytes[2 * index + 1] = static_cast<std::uint8_t>(value);
}

constexpr bool IPv6LessOrEqual(const TIPv6Address& a, const TIPv6Address& b)
{
    return a <= b;
}

// 32 upper-case digits, byte 0 first, no separators.
std::string IPv6ToHexDigits(const TIPv6Address& address);

// Replaces the first "::" by the zero groups it stands for (eight groups in
// all, or six before a dotted IPv4 tail); a text without one comes back as is.
std::string ExpandIPv6Text(std::string_view text);

// Eight groups of one to four hex digits joined by single colons, or six and
// a dotted IPv4 tail. The text must already be expanded.
bool IsExpandedIPv6Text(std::string_view text);

// The text as typed: blanks and control characters at either end are ignored.
std::optional<TIPv6Address> ReadIPv6(std::string_view text);
// A prefix length, 0 to 128, in any form the lenient integer reader takes.
std::optional<std::uint8_t> ReadIPv6PrefixLength(std::string_view text);
bool IsIPv6Text(std::string_view text);
TIPv6Address TextToIPv6(std::string_view text);

} // namespace kavlo
