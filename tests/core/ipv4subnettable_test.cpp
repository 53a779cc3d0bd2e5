#include "core/net/ipv4subnettable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace kavlo;

namespace {

std::string TwoDecimals(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

TEST(SubnetTableRow, UsableShareDependsOnlyOnTheSubnetSize)
{
    const std::pair<int, const char*> shares[] = {
        {30, "50.00"},
        {29, "75.00"},
        {28, "87.50"},
        {27, "93.75"},
        {26, "96.88"},
        {25, "98.44"},
        {24, "99.22"},
        {17, "99.99"},
        {16, "100.00"},
        {0, "100.00"},
    };
    for (const int block : {0, 8, 16}) {
        for (const auto& [prefix, share] : shares) {
            if (prefix < block)
                continue;
            SCOPED_TRACE(std::to_string(block) + " cut into " + std::to_string(prefix));
            EXPECT_EQ(TwoDecimals(SubnetTableRow(block, prefix).usablePercent), share);
        }
    }
}

TEST(SubnetTableRow, CountsOfTheWholeAddressSpace)
{
    const TIPv4SubnetRow whole = SubnetTableRow(0, 0);
    EXPECT_EQ(whole.mask, TIPv4Address{0});
    EXPECT_EQ(whole.hostsPerNet, 4294967294);
    EXPECT_EQ(whole.subnets, 1);
    EXPECT_EQ(whole.hosts, 4294967294);

    const TIPv4SubnetRow finest = SubnetTableRow(0, 30);
    EXPECT_EQ(finest.mask, TIPv4Address{0xFFFFFFFC});
    EXPECT_EQ(finest.hostsPerNet, 2);
    EXPECT_EQ(finest.subnets, 1073741824);
    EXPECT_EQ(finest.hosts, 2147483648);
}

TEST(SubnetTableRow, OutOfRangePrefixLengthsAreClamped)
{
    EXPECT_EQ(SubnetTableRow(24, 20).prefixLength, 24);
    EXPECT_EQ(SubnetTableRow(24, 20).subnets, 1);
    EXPECT_EQ(SubnetTableRow(31, 32).prefixLength, 30);
    EXPECT_EQ(SubnetTableRow(-3, 0).hostsPerNet, 4294967294);
}

TEST(SubnetListing, StepsBySubnetAndWrapsAtTheEnd)
{
    const TIPv4Address mask26 = PrefixToMask(26);
    EXPECT_EQ(NextSubnet(TIPv4Address{0xC0A80000}, mask26), TIPv4Address{0xC0A80040});
    EXPECT_EQ(NextSubnet(TIPv4Address{0xFFFFFFFC}, PrefixToMask(30)), TIPv4Address{0});
    EXPECT_EQ(NextSubnet(TIPv4Address{0}, PrefixToMask(0)), TIPv4Address{0});

    const TIPv4Subnet subnet = SubnetOf(TIPv4Address{0xC0A80040}, mask26);
    EXPECT_EQ(subnet.firstHost, TIPv4Address{0xC0A80041});
    EXPECT_EQ(subnet.lastHost, TIPv4Address{0xC0A8007E});
    EXPECT_EQ(subnet.broadcast, TIPv4Address{0xC0A8007F});

    EXPECT_EQ(ListedSubnetCount(1023), 1023);
    EXPECT_EQ(ListedSubnetCount(1024), 1024);
    EXPECT_EQ(ListedSubnetCount(1073741824), 1024);
}
