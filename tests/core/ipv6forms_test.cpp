/*
 * Checks the functions that build an IPv6 address around an IPv4 one. Results are compared in
 * expanded notation, where all eight groups are written with four digits, so a value in the wrong
 * group or a lost zero shows up in the text. Teredo has a test of its own because it takes a
 * server and a port as well.
 */
#include "core/net/ipv6forms.h"
#include "core/net/ipv6notation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using kavlo::TIPv4Address;
using kavlo::TIPv6Address;

TIPv4Address V4(std::string_view text)
{
    return kavlo::TextToIPv4(text);
}

TEST(IPv6Forms, SingleAddressForms)
{
    using Form = std::function<TIPv6Address(TIPv4Address)>;
    const struct {
        const char* name;
        Form form;
        const char* address;
        const char* expanded;
    } cases[] = {
        {"compatible", kavlo::IPv4toIPv6Compatible, "192.0.2.1", "0000:0000:0000:0000:0000:0000:C000:0201"},
        {"mapped", kavlo::IPv4toIPv6Mapped, "192.0.2.1", "0000:0000:0000:0000:0000:FFFF:C000:0201"},
        {"siit", kavlo::IPv4toIPv6SIIT, "192.0.2.1", "0000:0000:0000:0000:FFFF:0000:C000:0201"},
        {"6to4", kavlo::IPv4toIPv66to4, "192.0.2.1", "2002:C000:0201:0000:0000:0000:0000:0000"},
        {"6over4", kavlo::IPv4toIPv66over4, "192.0.2.1", "FE80:0000:0000:0000:0000:0000:C000:0201"},
        // The halves are the first two and the last two octets, whole.
        {"compatible", kavlo::IPv4toIPv6Compatible, "10.1.2.3", "0000:0000:0000:0000:0000:0000:0A01:0203"},
        {"6to4", kavlo::IPv4toIPv66to4, "10.1.2.3", "2002:0A01:0203:0000:0000:0000:0000:0000"},
        {"siit", kavlo::IPv4toIPv6SIIT, "10.1.2.3", "0000:0000:0000:0000:FFFF:0000:0A01:0203"},
        {"6over4", kavlo::IPv4toIPv66over4, "10.1.2.3", "FE80:0000:0000:0000:0000:0000:0A01:0203"},
        {"compatible", kavlo::IPv4toIPv6Compatible, "0.0.0.0", "0000:0000:0000:0000:0000:0000:0000:0000"},
        {"mapped", kavlo::IPv4toIPv6Mapped, "0.0.0.0", "0000:0000:0000:0000:0000:FFFF:0000:0000"},
        {"mapped", kavlo::IPv4toIPv6Mapped, "255.255.255.255", "0000:0000:0000:0000:0000:FFFF:FFFF:FFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.address);
        EXPECT_EQ(kavlo::IPv6ToExpandedText(c.form(V4(c.address))), c.expanded);
    }
}

TEST(IPv6Forms, TeredoInvertsPortAndClient)
{
    // Port and client are stored inverted, the server as it is: 40000 is 9C40 and becomes 63BF,
    // C000:0201 becomes 3FFF:FDFE. The extreme rows use opposite values for client and server, so
    // swapped arguments would show.
    const struct {
        const char* client;
        const char* server;
        std::uint16_t port;
        const char* expanded;
    } cases[] = {
        {"192.0.2.1", "203.0.113.1", 40000, "2001:0000:CB00:7101:8000:63BF:3FFF:FDFE"},
        {"255.255.255.255", "0.0.0.0", 0, "2001:0000:0000:0000:8000:FFFF:0000:0000"},
        {"0.0.0.0", "255.255.255.255", 65535, "2001:0000:FFFF:FFFF:8000:0000:FFFF:FFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        EXPECT_EQ(kavlo::IPv6ToExpandedText(kavlo::IPv4toIPv6Teredo(V4(c.client), V4(c.server), c.port)), c.expanded);
    }
}

} // namespace
