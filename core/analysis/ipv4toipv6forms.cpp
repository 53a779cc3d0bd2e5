#include "core/analysis/ipv4toipv6forms.h"

#include "core/net/ipv6forms.h"

namespace kavlo {

std::optional<std::uint16_t> ReadPort(std::string_view text)
{
    return ReadIntegerBetween(text, 0, 65535);
}

TIPv4ToIPv6Forms IPv4ToIPv6Forms(
    TIPv4Address host, std::optional<TIPv4Address> server, std::optional<std::uint16_t> port)
{
    TIPv4ToIPv6Forms forms;
    forms.compatible = IPv4toIPv6Compatible(host);
    forms.mapped = IPv4toIPv6Mapped(host);
    forms.siit = IPv4toIPv6SIIT(host);
    forms.sixToFour = IPv4toIPv66to4(host);
    forms.sixOverFour = IPv4toIPv66over4(host);
    if (server && port)
        forms.teredo = IPv4toIPv6Teredo(host, *server, *port);
    return forms;
}

} // namespace kavlo
