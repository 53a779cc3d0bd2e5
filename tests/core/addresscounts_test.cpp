/*
 * Checks the numbers that follow from a prefix length: the IPv4 wildcard mask, address count, host
 * count and host range, and the IPv6 address and /64 counts. Each test walks a table of its own
 * and shares no state with the other. The IPv4 cases start from prefix text, which is read first
 * and then passed to the count functions, while the IPv6 cases start from the bare length and
 * compare decimal text.
 */
#include "core/net/ipv4hosts.h"
#include "core/net/ipv6counts.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include "tests/core/shorttextprinter.h"

#include <gtest/gtest.h>

namespace {

TEST(AddressCounts, IPv4HostsAndTheirRange)
{
    const struct {
        const char* prefix;
        const char* wildcard;
        std::uint64_t addresses;
        std::uint64_t hosts;
        const char* firstHost;
        const char* lastHost;
    } cases[] = {
        {"192.168.1.10/24", "0.0.0.255", 256, 254, "192.168.1.1", "192.168.1.254"},
        {"0.0.0.0/0", "255.255.255.255", 4294967296, 4294967294, "0.0.0.1", "255.255.255.254"},
        {"10.0.0.5/30", "0.0.0.3", 4, 2, "10.0.0.5", "10.0.0.6"},
        {"10.0.0.5/31", "0.0.0.1", 2, 2, "10.0.0.4", "10.0.0.5"}, // both are hosts
        {"10.0.0.5/32", "0.0.0.0", 1, 1, "10.0.0.5", "10.0.0.5"},
        {"255.255.255.255/31", "0.0.0.1", 2, 2, "255.255.255.254", "255.255.255.255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const kavlo::TIPv4Prefix prefix = kavlo::ReadIPv4Prefix(c.prefix).value;
        EXPECT_EQ(kavlo::IPv4ToShortText(kavlo::WildcardMask(prefix.length)), c.wildcard);
        EXPECT_EQ(kavlo::IPv4AddressCount(prefix.length), c.addresses);
        EXPECT_EQ(kavlo::IPv4HostCount(prefix.length), c.hosts);
        EXPECT_EQ(kavlo::IPv4ToShortText(kavlo::IPv4FirstHost(prefix)), c.firstHost);
        EXPECT_EQ(kavlo::IPv4ToShortText(kavlo::IPv4LastHost(prefix)), c.lastHost);
    }
}

TEST(AddressCounts, IPv6ExactCounts)
{
    // The address count is 2^(128 - length) and the /64 count 2^(64 - length), so a /48 holds 2^16
    // = 65536 of them. The counts are text because the 2^128 of a /0 is one more than a 128-bit
    // integer can hold.
    const struct {
        std::uint8_t length;
        const char* addresses;
        const char* subnets64; // empty: none
    } cases[] = {
        {0, "340282366920938463463374607431768211456", "18446744073709551616"},
        {1, "170141183460469231731687303715884105728", "9223372036854775808"},
        {48, "1208925819614629174706176", "65536"},
        {64, "18446744073709551616", "1"},
        {65, "9223372036854775808", ""},
        {127, "2", ""},
        {128, "1", ""},
    };
    for (const auto& c : cases) {
        // As a std::uint8_t the length would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.length));
        EXPECT_EQ(kavlo::IPv6AddressCountText(c.length), c.addresses);
        const auto subnets = kavlo::IPv6Subnet64CountText(c.length);
        EXPECT_EQ(subnets ? subnets->ToString() : "", c.subnets64);
    }
}

} // namespace
