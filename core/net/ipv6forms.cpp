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

// Zero groups, then `address` whole in groups 6 and 7 behind the given marker groups.
TIPv6Address EmbedInLastGroups(TIPv4Address address, std::uint8_t markerIndex, std::uint16_t marker)
{
    TIPv6Address result;
    IPv6Clear(result);
    IPv6SetGroup(result, markerIndex, marker);
    IPv6SetGroup(result, 6, High(address));
    IPv6SetGroup(result, 7, Low(address));
    return result;
}

} // namespace

TIPv6Address IPv4toIPv6Compatible(TIPv4Address address)
{
    return EmbedInLastGroups(address, 0, 0);
}

TIPv6Address IPv4toIPv6Mapped(TIPv4Address address)
{
    return EmbedInLastGroups(address, 5, 0xFFFF);
}

TIPv6Address IPv4toIPv6SIIT(TIPv4Address address)
{
    return EmbedInLastGroups(address, 4, 0xFFFF);
}

TIPv6Address IPv4toIPv66over4(TIPv4Address address)
{
    return EmbedInLastGroups(address, 0, 0xFE80);
}

TIPv6Address IPv4toIPv66to4(TIPv4Address address)
{
    TIPv6Address result;
    IPv6Clear(result);
    IPv6SetGroup(result, 0, 0x2002);
    IPv6SetGroup(result, 1, High(address));
    IPv6SetGroup(result, 2, Low(address));
    return result;
}

TIPv6Address IPv4toIPv6Teredo(TIPv4Address client, TIPv4Address server, std::uint16_t port)
{
    const TIPv4Address invertedClient = ~client;
    TIPv6Address result;
    IPv6Clear(result);
    IPv6SetGroup(result, 0, 0x2001);
    IPv6SetGroup(result, 2, High(server));
    IPv6SetGroup(result, 3, Low(server));
    IPv6SetGroup(result, 4, 0x8000);
    IPv6SetGroup(result, 5, static_cast<std::uint16_t>(port ^ 0xFFFFu));
    IPv6SetGroup(result, 6, High(invertedClient));
    IPv6SetGroup(result, 7, Low(invertedClient));
    return result;
}

} // namespace kavlo
