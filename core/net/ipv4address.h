#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// One IPv4 address or mask; the first dotted octet is the most significant byte.
struct TIPv4Address {
    std::uint32_t value = 0;

    friend constexpr auto operator<=>(TIPv4Address, TIPv4Address) = default;
    friend constexpr TIPv4Address operator&(TIPv4Address a, TIPv4Address b) { return {a.value & b.value}; }
    friend constexpr TIPv4Address operator|(TIPv4Address a, TIPv4Address b) { return {a.value | b.value}; }
    friend constexpr TIPv4Address operator~(TIPv4Address a) { return {~a.value}; }
};

// Wrapping neighbours: the successor of 255.255.255.255 is 0.0.0.0 and back.
constexpr TIPv4Address Successor(TIPv4Address a)
{
    return {a.value + 1u};
}
constexpr TIPv4Address Predecessor(TIPv4Address a)
{
    return {a.value - 1u};
}

// The lenient integer reader that every page uses for whole numbers: leading
// blanks, a sign, the "$", "x", "0x", "%" and "&" base prefixes, nothing after
// the digits. Empty for any other text and for a number beyond 32 bits.
std::optional<std::int32_t> ReadInteger(std::string_view text);
std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue);
// A whole number from `lowest` to `highest`, as the integer reader takes it.
std::optional<std::int32_t> ReadIntegerBetween(std::string_view text, std::int32_t lowest, std::int32_t highest);

// Four dotted octets, each as the integer reader takes it.
std::optional<TIPv4Address> ReadIPv4(std::string_view text);
// A dotted address whose one-bits all lead.
std::optional<TIPv4Address> ReadIPv4Mask(std::string_view text);
// A prefix length, 0 to 32.
std::optional<std::uint8_t> ReadPrefixLength(std::string_view text);

// The command line's stricter forms of the same texts: no sign before any
// number, where "+1" or "-0" is a slip rather than a value, and nothing
// before a lone number but its digits (or base prefix). Empty for a number
// that reads as negative.
std::optional<std::int32_t> ReadUnsignedInteger(std::string_view text);
std::optional<TIPv4Address> ReadUnsignedIPv4(std::string_view text);

bool IsOctetText(std::string_view text);
bool IsIPv4Text(std::string_view text);
bool IsIPv4MaskText(std::string_view text);

// 0.0.0.0 when the text is not a dotted address.
TIPv4Address TextToIPv4(std::string_view text);
std::string IPv4ToText(TIPv4Address address);

constexpr std::uint8_t Octet(TIPv4Address address, int index)
{
    return static_cast<std::uint8_t>(address.value >> (24 - 8 * index));
}

// Prefix lengths above 32 give 0.0.0.0, like 0 does.
constexpr TIPv4Address PrefixToMask(std::uint8_t prefixLength)
{
    const std::uint8_t shift = static_cast<std::uint8_t>(32 - prefixLength);
    return {shift >= 32 ? 0u : ~std::uint32_t{0} << shift};
}

constexpr bool IsMask(TIPv4Address value)
{
    const std::uint32_t hostBits = ~value.value;
    return (hostBits & (hostBits + 1u)) == 0;
}

// 0 for a value that is not a mask, as for 0.0.0.0. A mask's length is its
// leading ones: a count the processor has at hand even where it has no
// population count. Inline, as an analysis asks for it three times.
constexpr std::uint8_t MaskToPrefix(TIPv4Address mask)
{
    return IsMask(mask) ? static_cast<std::uint8_t>(std::countl_one(mask.value)) : 0;
}

constexpr TIPv4Address NetworkAddress(TIPv4Address address, TIPv4Address mask)
{
    return address & mask;
}
constexpr TIPv4Address BroadcastAddress(TIPv4Address address, TIPv4Address mask)
{
    return address | ~mask;
}
constexpr TIPv4Address FirstHostAddress(TIPv4Address address, TIPv4Address mask)
{
    return Successor(NetworkAddress(address, mask));
}
constexpr TIPv4Address LastHostAddress(TIPv4Address address, TIPv4Address mask)
{
    return Predecessor(BroadcastAddress(address, mask));
}

constexpr std::uint32_t ReverseBits(std::uint32_t value)
{
    std::uint32_t result = 0;
    for (int step = 0; step < 32; ++step) {
        result = (result << 1) | (value & 1u);
        value >>= 1;
    }
    return result;
}

// Leading bits in which both agree, 0 to 32.
constexpr int CommonPrefixLength(TIPv4Address a, TIPv4Address b)
{
    const std::uint32_t differing = a.value ^ b.value;
    return std::countl_zero(differing);
}

} // namespace kavlo
