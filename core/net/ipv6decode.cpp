/*
 * Finds the IPv4 addresses, Teredo fields and MAC address that an IPv6 address carries, and writes
 * a MAC as text. The address is split into eight groups once, then each form is tested on its own,
 * so one address can fill several fields. Only the NAT64 test depends on the caller's prefix.
 */
#include "core/net/ipv6decode.h"

#include "core/net/ipv6forms.h"
#include "core/numbers/hexdigits.h"

#include <array>

namespace kavlo {
TIPv6Embedded DecodeIPv6(const TIPv6Address& address, const TIPv6Prefix& nat64Prefix)
{
    // Every group read once: a batch decodes millions of addresses.
    std::array<std::uint16_t, 8> g{};
    for (std::uint8_t index = 0; index < 8; ++index)
        g[index] = IPv6GetGroup(address, index);
    // Joins groups high and high + 1 into one IPv4 value, so high may be at most 6.
    const auto ipv4In = [&g](std::size_t high) { return TIPv4Address{std::uint32_t{g[high]} << 16 | g[high + 1]}; };
    const TIPv4Address low32 = ipv4In(6);
    const bool firstFourZero = (g[0] | g[1] | g[2] | g[3]) == 0;
    TIPv6Embedded found;
    if (firstFourZero && g[4] == 0 && g[5] == 0xFFFF)
        found.ipv4Mapped = low32;
    if (firstFourZero && g[4] == 0 && g[5] == 0 && IsIPv4CompatibleCarrier(low32))
        found.ipv4Compatible = low32;
    if (firstFourZero && g[4] == 0xFFFF && g[5] == 0)
        found.siit = low32;
    if (g[0] == 0x2002)
        found.sixToFour = ipv4In(1);
    // The complement of g[5] is computed as an int, and the cast cuts it back to 16 bits.
    if (g[0] == 0x2001 && g[1] == 0) {
        // RFC 4380 stores the client's port and address with every bit inverted.
        found.teredo = TTeredoParts{ipv4In(2), ~low32, static_cast<std::uint16_t>(~g[5]), g[4]};
    }
    found.nat64 = NAT64EmbeddedIPv4(address, nat64Prefix);
    if ((g[4] == 0x0000 || g[4] == 0x0200) && g[5] == 0x5EFE)
        found.isatap = low32;
    const auto& b = address.bytes;
    // Flipping bit 0x02 of the first octet undoes the EUI-64 change: 021a:2bff:fe3c:4d5e gives
    // 00:1a:2b:3c:4d:5e.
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
