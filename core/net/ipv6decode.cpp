#include "core/net/ipv6decode.h"

#include "core/net/ipv6forms.h"
#include "core/numbers/hexdigits.h"

namespace kavlo {
namespace {

std::uint16_t Group(const TIPv6Address& address, int index)
{
    return IPv6GetGroup(address, static_cast<std::uint8_t>(index));
}

// The 32 bits in groups `high` and high + 1.
TIPv4Address IPv4In(const TIPv6Address& address, int high)
{
    return {std::uint32_t{Group(address, high)} << 16 | Group(address, high + 1)};
}

bool GroupsAreZero(const TIPv6Address& address, int first, int end)
{
    for (int g = first; g < end; ++g)
        if (Group(address, g) != 0)
            return false;
    return true;
}

} // namespace

TIPv6Embedded DecodeIPv6(const TIPv6Address& address, const TIPv6Prefix& nat64Prefix)
{
    TIPv6Embedded found;
    const TIPv4Address low32 = IPv4In(address, 6);
    if (GroupsAreZero(address, 0, 5) && Group(address, 5) == 0xFFFF)
        found.ipv4Mapped = low32;
    if (GroupsAreZero(address, 0, 6) && IsIPv4CompatibleCarrier(low32))
        found.ipv4Compatible = low32;
    if (GroupsAreZero(address, 0, 4) && Group(address, 4) == 0xFFFF && Group(address, 5) == 0)
        found.siit = low32;
    if (Group(address, 0) == 0x2002)
        found.sixToFour = IPv4In(address, 1);
    if (Group(address, 0) == 0x2001 && Group(address, 1) == 0) {
        // RFC 4380 stores the client's port and address with every bit inverted.
        found.teredo =
            TTeredoParts{IPv4In(address, 2), ~low32, static_cast<std::uint16_t>(~Group(address, 5)), Group(address, 4)};
    }
    found.nat64 = NAT64EmbeddedIPv4(address, nat64Prefix);
    if ((Group(address, 4) == 0x0000 || Group(address, 4) == 0x0200) && Group(address, 5) == 0x5EFE)
        found.isatap = low32;
    const auto& b = address.bytes;
    if (b[11] == 0xFF && b[12] == 0xFE)
        found.mac = TMacAddress{static_cast<std::uint8_t>(b[8] ^ 0x02), b[9], b[10], b[13], b[14], b[15]};
    return found;
}

TShortText MacToText(const TMacAddress& mac)
{
    TShortText text;
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (i > 0)
            text.Append(':');
        text.Append(kLowerHexDigits[mac[i] >> 4]);
        text.Append(kLowerHexDigits[mac[i] & 0xF]);
    }
    return text;
}

} // namespace kavlo
