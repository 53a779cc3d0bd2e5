#include "core/net/nat64.h"

#include "core/net/ipv6blocks.h"
#include "core/net/prefixreader.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kavlo {
namespace {

// Bits 64 to 71 carry no address bits in any layout.
constexpr std::size_t kUOctet = 8;

// Where the four octets go after a prefix of `length` bits.
constexpr std::size_t EmbeddedByte(std::uint8_t length, int octet)
{
    const std::size_t byte = length / 8u + static_cast<std::size_t>(octet);
    return byte >= kUOctet && length / 8u <= kUOctet ? byte + 1 : byte;
}

// The same for the lengths up to 96, by length / 8: looked up, not worked
// out, for each address of a batch.
constexpr std::array<std::array<std::uint8_t, 4>, 13> kEmbeddedBytes = [] {
    std::array<std::array<std::uint8_t, 4>, 13> bytes{};
    for (std::size_t eighths = 0; eighths < bytes.size(); ++eighths)
        for (int octet = 0; octet < 4; ++octet)
            bytes[eighths][static_cast<std::size_t>(octet)] =
                static_cast<std::uint8_t>(EmbeddedByte(static_cast<std::uint8_t>(8 * eighths), octet));
    return bytes;
}();

// A /96 holds the u-octet in the prefix itself, which must be zero there too.
bool HasUsablePrefix(const TIPv6Prefix& prefix)
{
    return IsNAT64PrefixLength(prefix.length) && !(prefix.length == 96 && prefix.address.bytes[kUOctet] != 0);
}

} // namespace

std::optional<TIPv6Address> IPv4toIPv6NAT64(TIPv4Address address, const TIPv6Prefix& prefix)
{
    if (!HasUsablePrefix(prefix))
        return std::nullopt;
    TIPv6Address result = IPv6NetworkStart(prefix.address, prefix.length);
    const auto& at = kEmbeddedBytes[prefix.length / 8u];
    for (int octet = 0; octet < 4; ++octet)
        result.bytes[at[static_cast<std::size_t>(octet)]] = Octet(address, octet);
    return result;
}

std::optional<TIPv4Address> NAT64EmbeddedIPv4(const TIPv6Address& address, const TIPv6Prefix& prefix)
{
    if (!HasUsablePrefix(prefix))
        return std::nullopt;
    // Every usable length is whole bytes: inside where those bytes match.
    const auto prefixEnd = static_cast<std::ptrdiff_t>(prefix.length / 8u);
    if (!std::equal(address.bytes.begin(), address.bytes.begin() + prefixEnd, prefix.address.bytes.begin()))
        return std::nullopt;
    if (prefix.length < 96 && address.bytes[kUOctet] != 0)
        return std::nullopt;
    const auto& at = kEmbeddedBytes[prefix.length / 8u];
    std::uint32_t value = 0;
    for (int octet = 0; octet < 4; ++octet)
        value = value << 8 | address.bytes[at[static_cast<std::size_t>(octet)]];
    return TIPv4Address{value};
}

std::optional<TIPv6Prefix> ReadNAT64Prefix(std::string_view text)
{
    // A bare address would be a /128: the length is asked for.
    const auto read = ReadIPv6Prefix(text);
    if (!read || text.find('/') == std::string_view::npos || !IsNAT64PrefixLength(read.value.length))
        return std::nullopt;
    return Network(read.value);
}

} // namespace kavlo
