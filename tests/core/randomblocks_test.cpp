// Blocks from given random bits: where each index lands, and the layout.
#include "core/net/prefixtext.h"
#include "core/net/randomblocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(RandomBlocks, UniqueLocalPrefixCarriesTheFortyBitsAfterFd)
{
    struct UlaCase {
        std::uint64_t bits;
        const char* prefix;
    };
    const UlaCase cases[] = {
        {0, "fd00::/48"},
        {0x0123456789, "fd01:2345:6789::/48"},
        {0xFFFFFFFFFF, "fdff:ffff:ffff::/48"},
        // Bits above the forty are not the ID's.
        {0xABCD'0000000001, "fd00:0:1::/48"},
    };
    for (const UlaCase& c : cases) {
        const kavlo::TIPv6Prefix prefix = kavlo::UniqueLocalPrefix(c.bits);
        EXPECT_EQ(kavlo::IPv6PrefixToText(prefix).View(), c.prefix) << c.bits;
        EXPECT_EQ(kavlo::UniqueLocalGlobalId(prefix), c.bits & 0xFFFFFFFFFF);
    }
}

// The blocks of a length are numbered through 10/8, then 172.16/12, then
// 192.168/16; the index is the bits modulo their count.
TEST(RandomBlocks, PrivateBlockIsAnAlignedBlockOfOneOfThePrivateRanges)
{
    struct PrivateCase {
        std::uint8_t length;
        std::uint64_t bits;
        const char* block;
    };
    constexpr std::uint64_t k24 = (1u << 16) + (1u << 12) + (1u << 8); // /24s in all three
    const PrivateCase cases[] = {
        {8, 0, "10.0.0.0/8"},
        {8, 12345, "10.0.0.0/8"},
        {12, 15, "10.240.0.0/12"},
        {12, 16, "172.16.0.0/12"},
        {12, 17, "10.0.0.0/12"},
        {16, 255, "10.255.0.0/16"},
        {16, 256, "172.16.0.0/16"},
        {16, 256 + 15, "172.31.0.0/16"},
        {16, 256 + 16, "192.168.0.0/16"},
        {24, k24 - 1, "192.168.255.0/24"},
        {24, k24, "10.0.0.0/24"},
        {30, 1, "10.0.0.4/30"},
        {32, (1u << 24) + (1u << 20), "192.168.0.0/32"},
        {32, ~std::uint64_t{0}, "10.0.255.255/32"},
    };
    for (const PrivateCase& c : cases) {
        const auto block = kavlo::PrivateIPv4Block(c.length, c.bits);
        ASSERT_TRUE(block.has_value()) << int(c.length);
        EXPECT_EQ(kavlo::IPv4PrefixToText(*block).View(), c.block) << int(c.length) << ' ' << c.bits;
    }
    for (const std::uint8_t length : {0, 7, 33})
        EXPECT_FALSE(kavlo::PrivateIPv4Block(length, 0).has_value()) << int(length);
}

} // namespace
