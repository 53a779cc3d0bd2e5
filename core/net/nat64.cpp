#include "core/net/nat64.h"

#include "core/net/ipv6blocks.h"
#include "core/net/prefixreader.h"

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
    for (int octet = 0; octet < 4; ++octet)
        result.bytes[EmbeddedByte(prefix.length, octet)] = Octet(address, octet);
    return result;
}

std::optional<TIPv4Address> NAT64EmbeddedIPv4(const TIPv6Address& address, const TIPv6Prefix& prefix)
{
    if (!HasUsablePrefix(prefix)
        || IPv6NetworkStart(address, prefix.length) != IPv6NetworkStart(prefix.address, prefix.length))
        return std::nullopt;
    if (prefix.length < 96 && address.bytes[kUOctet] != 0)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int octet = 0; octet < 4; ++octet)
        value = value << 8 | address.bytes[EmbeddedByte(prefix.length, octet)];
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
