#include "core/net/ipv4blocks.h"

#include <gtest/gtest.h>

#include <string>

using namespace kavlo;

TEST(AddressClass, FromTheFirstOctet)
{
    const struct {
        int firstOctet;
        char expected;
    } cases[] = {
        {0, 'A'},
        {127, 'A'},
        {128, 'B'},
        {191, 'B'},
        {192, 'C'},
        {223, 'C'},
        {224, 'D'},
        {239, 'D'},
        {240, 'E'},
        {255, 'E'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstOctet);
        EXPECT_EQ(AddressClass({static_cast<std::uint32_t>(c.firstOctet) << 24 | 0x00FFFFFF}), c.expected);
    }
}

TEST(IPv4BlockType, WholeNetworkMustLieInTheBlock)
{
    const struct {
        const char* address;
        const char* mask;
        TIPv4BlockType expected;
    } cases[] = {
        {"10.1.2.3", "255.0.0.0", ip4btPrivateAddress},
        {"10.1.2.3", "254.0.0.0", ip4btNone},
        {"172.31.255.255", "255.240.0.0", ip4btPrivateAddress},
        {"172.32.0.0", "255.255.0.0", ip4btNone},
        {"172.15.255.255", "255.255.255.255", ip4btNone},
        {"192.168.1.1", "255.255.255.0", ip4btPrivateAddress},
        {"127.0.0.1", "255.255.255.255", ip4btLoopback},
        {"224.0.0.1", "240.0.0.0", ip4btMulticast},
        {"239.255.255.255", "255.255.255.255", ip4btMulticast},
        {"240.0.0.0", "255.255.255.255", ip4btReserved},
        {"240.0.0.0", "240.0.0.0", ip4btReserved},
        {"255.255.255.254", "255.255.255.255", ip4btReserved},
        {"255.255.255.255", "255.255.255.255", ip4btLimitedBroadcast},
        {"255.255.255.255", "255.255.255.254", ip4btReserved},
        {"0.0.0.0", "255.0.0.0", ip4btThisNetwork},
        {"0.1.2.3", "255.255.255.255", ip4btThisNetwork},
        {"1.0.0.0", "255.0.0.0", ip4btNone},
        {"192.0.0.8", "255.255.255.248", ip4btProtocolAssignments},
        {"192.0.1.0", "255.255.255.0", ip4btNone},
        {"192.0.2.1", "255.255.255.0", ip4btDocumentation},
        {"198.51.100.7", "255.255.255.255", ip4btDocumentation},
        {"203.0.113.255", "255.255.255.0", ip4btDocumentation},
        {"203.0.113.0", "255.255.254.0", ip4btNone},
        {"198.19.255.255", "255.254.0.0", ip4btBenchmarking},
        {"198.18.0.0", "255.252.0.0", ip4btNone},
        {"169.254.1.1", "255.255.0.0", ip4btLinkLocal},
        {"192.88.99.1", "255.255.255.0", ip4bt6to4},
        {"192.88.99.1", "255.255.254.0", ip4btNone},
        {"100.64.0.1", "255.192.0.0", ip4btSAS},
        {"100.127.255.255", "255.255.255.252", ip4btSAS},
        {"100.128.0.0", "255.255.255.252", ip4btNone},
        {"8.8.8.8", "255.255.255.255", ip4btNone},
        {"10.0.0.1", "255.0.255.0", ip4btNone},
        {"0.0.0.0", "0.0.0.0", ip4btNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.mask);
        EXPECT_EQ(IPv4BlockType(TextToIPv4(c.address), TextToIPv4(c.mask)), c.expected);
    }
}

TEST(IPv4BlockTypeName, DefaultNamesAndNoneForNoBlock)
{
    const struct {
        TIPv4BlockType type;
        const char* expected;
    } cases[] = {
        {ip4btNone, ""},
        {ip4btPrivateAddress, "Private address"},
        {ip4btLoopback, "Loopback"},
        {ip4btLinkLocal, "Link Local"},
        {ip4btMulticast, "Multicast"},
        {ip4bt6to4, "IPv6 to IPv4 relay"},
        {ip4btSAS, "Shared Address Space"},
        {ip4btThisNetwork, "This network"},
        {ip4btProtocolAssignments, "IETF Protocol Assignments"},
        {ip4btDocumentation, "Documentation"},
        {ip4btBenchmarking, "Benchmarking"},
        {ip4btReserved, "Reserved"},
        {ip4btLimitedBroadcast, "Limited broadcast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(IPv4BlockTypeName(c.type), c.expected);
    }
}

TEST(IPv4BlockTypeName, LookedUpAtTheMomentOfUse)
{
    InstallTranslations({{"kvstruct.rs_ip4_bt_loopback", "Rückschleife"}});
    EXPECT_EQ(IPv4BlockTypeName(ip4btLoopback), "Rückschleife");
    InstallTranslations({});
    EXPECT_EQ(IPv4BlockTypeName(ip4btLoopback), "Loopback");
}

TEST(Counts, HostsSpanAndSubnetsByPrefixLength)
{
    const struct {
        unsigned prefixLength;
        std::int64_t hosts;
        std::int64_t span;
        std::int64_t subnets;
    } cases[] = {
        {0, 4294967294, 4294967295, 1073741824},
        {1, 2147483646, 2147483647, 536870912},
        {8, 16777214, 16777215, 4194304},
        {24, 254, 255, 64},
        {30, 2, 3, 1},
        {31, kHostCountPointToPoint, 1, 0},
        {32, kHostCountSingleHost, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefixLength);
        const TIPv4Address mask = PrefixToMask(static_cast<std::uint8_t>(c.prefixLength));
        EXPECT_EQ(HostCount(mask), c.hosts);
        EXPECT_EQ(InverseMaskValue(mask), c.span);
        EXPECT_EQ(SubnetCount(mask), c.subnets);
    }
    EXPECT_EQ(kHostCountPointToPoint, -2);
    EXPECT_EQ(kHostCountSingleHost, -1);
}

TEST(Counts, ValueThatIsNotAMask)
{
    // Hosts work on the bits; subnets take the prefix length 0 of a non-mask.
    EXPECT_EQ(HostCount(TextToIPv4("255.0.255.0")), 0x00FF00FF - 1);
    EXPECT_EQ(SubnetCount(TextToIPv4("255.0.255.0")), 1073741824);
}
