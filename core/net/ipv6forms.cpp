/*
 * Builds a Teredo address group by group from a server, a client and a port. Client and port are
 * stored inverted, as DecodeIPv6 expects when it reads them back.
 */
#include "core/net/ipv6forms.h"

namespace kavlo {
namespace {

constexpr std::uint16_t High(TIPv4Address address)
{
    return static_cast<std::uint16_t>(address.value >> 16);
}

constexpr std::uint16_t Low(TIPv4Address address)
{
    return static_cast<std::uint16_t>(address.value & 0xFFFFu);
}

} // namespace

TIPv6Address IPv4toIPv6Teredo(TIPv4Address client, TIPv4Address server, std::uint16_t port)
{
    const TIPv4Address invertedClient = ~client;
    TIPv6Address result;
    IPv6Clear(result);
    // Group 1 is not written: it keeps the zero from IPv6Clear that completes the 2001:0 prefix.
    IPv6SetGroup(result, 0, 0x2001);
    IPv6SetGroup(result, 2, High(server));
    IPv6SetGroup(result, 3, Low(server));
    IPv6SetGroup(result, 4, 0x8000);
    // XOR with 0xFFFF inverts the 16 bits: port 40000 (0x9C40) is stored as 0x63BF.
    IPv6SetGroup(result, 5, static_cast<std::uint16_t>(port ^ 0xFFFFu));
    IPv6SetGroup(result, 6, High(invertedClient));
    IPv6SetGroup(result, 7, Low(invertedClient));
    return result;
}

} // namespace kavlo
