#include "core/analysis/ipv4subnetanalysis.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

using namespace kavlo;

namespace {

std::string Cells(const TIPv4Subnet& subnet)
{
    return IPv4ToText(subnet.network) + " " + IPv4ToText(subnet.firstHost) + " - " + IPv4ToText(subnet.lastHost) + " "
           + IPv4ToText(subnet.broadcast);
}

TIPv4CoveringBlock BlockOf(const char* from, const char* to)
{
    const std::optional<TIPv4CoveringBlock> block = CoveringBlock(TextToIPv4(from), TextToIPv4(to));
    EXPECT_TRUE(block.has_value()) << from << " - " << to;
    return block.value_or(TIPv4CoveringBlock{});
}

} // namespace

TEST(IPv4CoveringBlock, OfEachRange)
{
    struct Case {
        const char* from;
        const char* to;
        const char* network;
        int prefixLength;
        int rows;
    };
    const Case cases[] = {
        {"192.168.0.0", "192.168.0.255", "192.168.0.0", 24, 7},
        {"10.0.0.5", "10.0.1.7", "10.0.0.0", 23, 8},
        {"10.0.0.0", "10.0.0.3", "10.0.0.0", 30, 1},
        {"10.0.0.0", "10.0.0.1", "10.0.0.0", 31, 0},
        {"10.0.0.7", "10.0.0.7", "10.0.0.7", 32, 0},
        {"0.0.0.0", "255.255.255.255", "0.0.0.0", 0, 31},
        {"0.0.0.0", "10.0.0.0", "0.0.0.0", 4, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        const TIPv4CoveringBlock block = BlockOf(c.from, c.to);
        EXPECT_EQ(IPv4ToText(block.network), c.network);
        EXPECT_EQ(block.prefixLength, c.prefixLength);
        EXPECT_EQ(SubnetRowCount(block), c.rows);
    }
    // A range whose first address lies above its last is not swapped.
    EXPECT_FALSE(CoveringBlock(TextToIPv4("10.0.0.9"), TextToIPv4("10.0.0.1")).has_value());
}

TEST(IPv4CoveringBlock, RowsRunFromTheBlockDownToSlash30)
{
    const TIPv4CoveringBlock block = BlockOf("10.0.0.5", "10.0.1.7");
    const TIPv4SubnetRow first = SubnetRow(block, 0);
    EXPECT_EQ(IPv4ToText(first.mask), "255.255.254.0");
    EXPECT_EQ(first.prefixLength, 23);
    EXPECT_EQ(first.hostsPerNet, 510);
    EXPECT_EQ(first.subnets, 1);
    EXPECT_EQ(first.hosts, 510);
    const TIPv4SubnetRow last = SubnetRow(block, SubnetRowCount(block) - 1);
    EXPECT_EQ(last.prefixLength, 30);
    EXPECT_EQ(last.subnets, 128);
}

TEST(IPv4SubnetSequence, FirstAndLastSubnetOfARow)
{
    struct Case {
        const char* from;
        const char* to;
        int prefixLength;
        std::int64_t size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        // An unaligned range lists from its block's network, not from its first address.
        {"10.0.0.5", "10.0.1.7", 30, 128, "10.0.0.0 10.0.0.1 - 10.0.0.2 10.0.0.3",
            "10.0.1.252 10.0.1.253 - 10.0.1.254 10.0.1.255"},
        {"10.0.0.5", "10.0.1.7", 23, 1, "10.0.0.0 10.0.0.1 - 10.0.1.254 10.0.1.255",
            "10.0.0.0 10.0.0.1 - 10.0.1.254 10.0.1.255"},
        {"192.168.0.0", "192.168.0.255", 26, 4, "192.168.0.0 192.168.0.1 - 192.168.0.62 192.168.0.63",
            "192.168.0.192 192.168.0.193 - 192.168.0.254 192.168.0.255"},
        {"192.168.0.0", "192.168.0.255", 30, 64, "192.168.0.0 192.168.0.1 - 192.168.0.2 192.168.0.3",
            "192.168.0.252 192.168.0.253 - 192.168.0.254 192.168.0.255"},
        {"0.0.0.0", "255.255.255.255", 0, 1, "0.0.0.0 0.0.0.1 - 255.255.255.254 255.255.255.255",
            "0.0.0.0 0.0.0.1 - 255.255.255.254 255.255.255.255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to + " /" + std::to_string(c.prefixLength));
        const TIPv4CoveringBlock block = BlockOf(c.from, c.to);
        const TIPv4SubnetSequence subnets = SubnetsOf(block, SubnetRow(block, c.prefixLength - block.prefixLength));
        ASSERT_EQ(subnets.size(), c.size);
        EXPECT_EQ(std::distance(subnets.begin(), subnets.end()), c.size);
        EXPECT_EQ(Cells(*subnets.begin()), c.first);
        auto subnet = subnets.begin();
        std::advance(subnet, c.size - 1);
        EXPECT_EQ(Cells(*subnet), c.last);
    }
}

TEST(IPv4SubnetSequence, TheFinestRowOfTheWholeSpaceIsWalkedWithoutAList)
{
    const TIPv4CoveringBlock block = BlockOf("0.0.0.0", "255.255.255.255");
    const TIPv4SubnetSequence subnets = SubnetsOf(block, SubnetRow(block, 30));
    EXPECT_EQ(subnets.size(), 1073741824);
    // The page lists the first kSubnetListLimit of them.
    auto subnet = subnets.begin();
    std::advance(subnet, ListedSubnetCount(subnets.size()) - 1);
    EXPECT_EQ(Cells(*subnet), "0.0.15.252 0.0.15.253 - 0.0.15.254 0.0.15.255");
}
