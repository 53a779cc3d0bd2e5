/*
 * Checks the planner that places blocks of given sizes inside a parent block and reports what was
 * placed, what found no room and what is left. Fixed examples go through PlanTexts, which turns a
 * plan into short strings that can be read and compared at a glance. A random test then compares
 * the planner with ReferencePlan, a plain search written here, and also checks that the blocks
 * tile the parent. Both address families share one path: an address is a 128-bit number, and a
 * width of 32 or 128 says how to read it.
 */
#include "core/net/addressplan.h"

#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using kavlo::TPlanBlock;
using kavlo::TUInt128;

// The start of a block is a plain number for either family, so the width has to travel with it: a
// length of 24 means 2^8 addresses at width 32 but 2^104 at width 128.
struct TFamilyBlock {
    int width;
    TPlanBlock block;
};

// A colon decides the family. Network() clears the host bits, since a block has to start on its
// own boundary. Text that cannot be read is recorded as a failure, but the function still goes on
// and returns a block.
TFamilyBlock ReadBlock(const std::string& text)
{
    if (text.find(':') == std::string::npos) {
        const auto read = kavlo::ReadIPv4Prefix(text);
        EXPECT_TRUE(read) << text;
        return {32, {kavlo::Network(read.value).address.value, read.value.length}};
    }
    const auto read = kavlo::ReadIPv6Prefix(text);
    EXPECT_TRUE(read) << text;
    return {128, {kavlo::IPv6ToUInt128(kavlo::Network(read.value).address), read.value.length}};
}

std::string BlockText(int width, TPlanBlock block)
{
    // IPv4 blocks lie below 2^32, so narrowing the start to 32 bits loses nothing.
    if (width == 32)
        return kavlo::IPv4PrefixToText({{static_cast<std::uint32_t>(block.start)}, block.length}).ToString();
    return kavlo::IPv6PrefixToText({kavlo::UInt128ToIPv6(block.start), block.length}).ToString();
}

// Puts a blank between two texts and none at the end. An empty list gives an empty string, which
// is how the tests expect "nothing left".
std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const auto& text : texts)
        joined += (joined.empty() ? "" : " ") + text;
    return joined;
}

// "name=block" in the order placed, the needs without room, and what is left.
struct TPlanTexts {
    std::string placed;
    std::string unplaced;
    std::string left;
};

// The planner knows needs only by their index, so names and lengths must run in parallel and have
// the same size. The index in each placed or unplaced need is turned back into a name here.
TPlanTexts PlanTexts(const std::string& parentText, const std::vector<std::string>& names,
    const std::vector<std::uint8_t>& lengths, kavlo::TPlanOrder order = kavlo::poLargestFirst)
{
    const TFamilyBlock parent = ReadBlock(parentText);
    const auto plan = kavlo::PlanAddresses(parent.width, parent.block, lengths, order);
    std::vector<std::string> placed, unplaced, left;
    for (const auto& need : plan.placed)
        placed.push_back(names[need.need] + "=" + BlockText(parent.width, need.block));
    for (const auto need : plan.unplaced)
        unplaced.push_back(names[need]);
    for (const auto& block : plan.left)
        left.push_back(BlockText(parent.width, block));
    return {Joined(placed), Joined(unplaced), Joined(left)};
}

std::uint8_t Hosts(std::uint64_t hosts, bool pointToPoint = false)
{
    // Expects a count that has a block: 0 hosts, or more than a /0 can hold, gives no length to
    // take the value of.
    return kavlo::IPv4NeedLength(hosts, pointToPoint).value();
}

std::uint8_t Networks64(std::uint64_t count)
{
    return kavlo::IPv6NeedLengthFor64s(count).value();
}

TEST(AddressPlan, PlacesLargestFirstAndListsWhatIsLeft)
{
    // The needs become /25, /26, /27 and /30 and fill 128 + 64 + 32 + 4 addresses from the start.
    // The rest begins at .228, where alignment allows 4 addresses, then 8 at .232 and 16 at .240.
    const auto sales =
        PlanTexts("192.168.1.0/24", {"sales", "ops", "lab", "link"}, {Hosts(100), Hosts(50), Hosts(20), Hosts(2)});
    EXPECT_EQ(sales.placed, "sales=192.168.1.0/25 ops=192.168.1.128/26 lab=192.168.1.192/27 link=192.168.1.224/30");
    EXPECT_EQ(sales.left, "192.168.1.228/30 192.168.1.232/29 192.168.1.240/28");

    // 10 and 12 hosts both need a /28, and needs of equal size keep the order given, so x stays
    // before y behind the larger z.
    const auto xyz = PlanTexts("10.0.0.0/24", {"x", "y", "z"}, {Hosts(10), Hosts(12), Hosts(60)});
    EXPECT_EQ(xyz.placed, "z=10.0.0.0/26 x=10.0.0.64/28 y=10.0.0.80/28");
    EXPECT_EQ(xyz.left, "10.0.0.96/27 10.0.0.128/25");

    // 1000 networks round up to 1024 = 2^10, hence 64 - 10 = 54 for B. The /64s used end at 500
    // hex, and each block left over starts at the next one, 501, and grows as the alignment
    // allows.
    const auto v6 = PlanTexts("2001:db8::/48", {"A", "B", "C"}, {Networks64(256), Networks64(1000), Networks64(1)});
    EXPECT_EQ(v6.placed, "B=2001:db8::/54 A=2001:db8:0:400::/56 C=2001:db8:0:500::/64");
    EXPECT_EQ(v6.left,
        "2001:db8:0:501::/64 2001:db8:0:502::/63 2001:db8:0:504::/62 2001:db8:0:508::/61 2001:db8:0:510::/60 "
        "2001:db8:0:520::/59 2001:db8:0:540::/58 2001:db8:0:580::/57 2001:db8:0:600::/55 2001:db8:0:800::/53 "
        "2001:db8:0:1000::/52 2001:db8:0:2000::/51 2001:db8:0:4000::/50 2001:db8:0:8000::/49");
}

TEST(AddressPlan, CountsWhatIsUsedAndWhatIsShort)
{
    const TFamilyBlock sales = ReadBlock("192.168.1.0/24");
    const auto plan =
        kavlo::PlanAddresses(32, sales.block, {Hosts(100), Hosts(50), Hosts(20), Hosts(2)}, kavlo::poLargestFirst);
    // 128 + 64 + 32 + 4: whole blocks count as used, not the 172 hosts asked for.
    EXPECT_EQ(kavlo::AddressCountToDecimal(plan.used), "228");
    EXPECT_EQ(kavlo::AddressCountToDecimal(plan.parentSize), "256");
    EXPECT_EQ(kavlo::AddressCountToDecimal(plan.shortBy), "0");

    const auto full = PlanTexts("10.0.0.0/22", {"a", "b", "c"}, {Hosts(500), Hosts(500), Hosts(200)});
    EXPECT_EQ(full.placed, "a=10.0.0.0/23 b=10.0.2.0/23");
    EXPECT_EQ(full.unplaced, "c");
    EXPECT_EQ(full.left, "");
    const auto shortPlan = kavlo::PlanAddresses(
        32, ReadBlock("10.0.0.0/22").block, {Hosts(500), Hosts(500), Hosts(200)}, kavlo::poLargestFirst);
    // The needs take 512 + 512 + 256 = 1280 addresses and the /22 has 1024, so 256 are short.
    EXPECT_EQ(kavlo::AddressCountToDecimal(shortPlan.shortBy), "256");

    // The whole IPv6 space, asked for twice: counts past 2^128 stay exact.
    const auto all = kavlo::PlanAddresses(128, {0, 0}, {0, 0}, kavlo::poLargestFirst);
    EXPECT_EQ(kavlo::AddressCountToDecimal(all.used), "340282366920938463463374607431768211456");
    EXPECT_EQ(kavlo::AddressCountToDecimal(all.shortBy), "340282366920938463463374607431768211456");
    EXPECT_EQ(all.unplaced, std::vector<std::size_t>{1});
}

TEST(AddressPlan, KeepsTheOrderGivenWhenAsked)
{
    const auto kept = PlanTexts("10.0.0.0/24", {"x", "y", "z"}, {Hosts(10), Hosts(12), Hosts(60)}, kavlo::poKeepOrder);
    // z needs a /26, which can start only at a multiple of 64. The addresses .32 to .63 behind y
    // are therefore skipped and show up as the /27 left over.
    EXPECT_EQ(kept.placed, "x=10.0.0.0/28 y=10.0.0.16/28 z=10.0.0.64/26");
    EXPECT_EQ(kept.left, "10.0.0.32/27 10.0.0.128/25");

    // A small need first cuts the block so that two halves no longer fit.
    const auto cut = PlanTexts("10.0.0.0/24", {"s", "h1", "h2"}, {30, 25, 25}, kavlo::poKeepOrder);
    EXPECT_EQ(cut.placed, "s=10.0.0.0/30 h1=10.0.0.128/25");
    EXPECT_EQ(cut.unplaced, "h2");
}

TEST(AddressPlan, NeedSizes)
{
    // Network and broadcast address are added and the sum is rounded up to a power of two: 6 + 2 =
    // 8 gives /29, while 7 + 2 = 9 needs 16 and gives /28. With pointToPoint set, 2 hosts take a
    // /31 and 1 takes a /32, but 3 are sized as usual. 4294967294 + 2 is exactly 2^32, the last
    // count that fits.
    const struct {
        std::uint64_t hosts;
        bool pointToPoint;
        int length; // -1: no block
    } ipv4[] = {
        {0, false, -1},
        {1, false, 30},
        {2, false, 30},
        {3, false, 29},
        {2, true, 31},
        {1, true, 32},
        {3, true, 29},
        {6, false, 29},
        {7, false, 28},
        {100, false, 25},
        {126, false, 25},
        {127, false, 24},
        {4294967294, false, 0},
        {4294967295, false, -1},
    };
    for (const auto& c : ipv4) {
        SCOPED_TRACE(c.hosts);
        const auto length = kavlo::IPv4NeedLength(c.hosts, c.pointToPoint);
        EXPECT_EQ(length ? *length : -1, c.length);
    }
    // Networks are rounded up to a power of two with nothing added: 256 = 2^8 gives /56, 257 needs
    // 2^9 and gives /55. The last two rows sit on either side of the limit of 2^64 networks. The
    // count is 128 bits wide because 2^64 does not fit 64.
    const struct {
        TUInt128 networks;
        int length;
    } ipv6[] = {
        {0, -1},
        {1, 64},
        {2, 63},
        {3, 62},
        {256, 56},
        {257, 55},
        {1000, 54},
        {TUInt128{1} << 64, 0},
        {(TUInt128{1} << 64) + 1, -1},
    };
    for (const auto& c : ipv6) {
        const auto length = kavlo::IPv6NeedLengthFor64s(c.networks);
        EXPECT_EQ(length ? *length : -1, c.length);
    }
}

// The rule spelled out slowly: each need at the first aligned address, from
// the parent's start up, that overlaps nothing placed; what is left is the
// free ranges cut greedily into the largest aligned blocks.
kavlo::TAddressPlan ReferencePlan(
    int width, TPlanBlock parent, const std::vector<std::uint8_t>& lengths, kavlo::TPlanOrder order)
{
    kavlo::TAddressPlan plan;
    std::vector<std::size_t> turn(lengths.size());
    for (std::size_t i = 0; i < turn.size(); ++i)
        turn[i] = i;
    // A smaller length is a larger block, so ascending lengths mean largest first. The sort has to
    // be stable, as needs of equal size are placed in the order given.
    if (order == kavlo::poLargestFirst)
        std::stable_sort(
            turn.begin(), turn.end(), [&](std::size_t a, std::size_t b) { return lengths[a] < lengths[b]; });
    // Ranges are kept by their last address, not by the one after it, which would wrap to 0 for a
    // block ending at the top of the 128-bit space.
    const TUInt128 parentEnd = parent.start + ((TUInt128{1} << (width - parent.length)) - 1);
    std::vector<std::pair<TUInt128, TUInt128>> taken; // first and last address
    for (const std::size_t need : turn) {
        const std::uint8_t length = lengths[need];
        bool placed = false;
        // A need larger than the parent or longer than the address width has no slot to try and
        // goes straight to unplaced.
        if (length >= parent.length && length <= width) {
            const TUInt128 size = TUInt128{1} << (width - length);
            // The parent starts on a multiple of its own size, and so of any smaller block size;
            // stepping by size therefore keeps each start aligned. The limit is taken from
            // parentEnd downwards, so no sum can run past it.
            for (TUInt128 start = parent.start; start <= parentEnd - (size - 1); start += size) {
                const TUInt128 end = start + (size - 1);
                // Two ranges with inclusive ends overlap exactly when each starts no later than
                // the other ends.
                const bool overlaps = std::any_of(taken.begin(), taken.end(),
                    [&](const auto& block) { return start <= block.second && block.first <= end; });
                if (!overlaps) {
                    taken.emplace_back(start, end);
                    plan.placed.push_back({need, {start, length}});
                    placed = true;
                    break;
                }
                // Leaves before the step past the last slot, where start could wrap round to 0 and
                // pass the loop condition again.
                if (end == parentEnd)
                    break;
            }
        }
        if (!placed)
            plan.unplaced.push_back(need);
    }
    // Unplaced needs are listed by index, not in the order they were tried. The taken blocks are
    // sorted by address so that the gaps between them can be walked upwards.
    std::sort(plan.unplaced.begin(), plan.unplaced.end());
    std::sort(taken.begin(), taken.end());
    TUInt128 next = parent.start;
    bool done = false;
    // Cuts one free range, both ends included, into blocks. The trailing zeros of first give the
    // largest aligned block, and the length then grows until the block fits. For the range .96 to
    // .255 of a /24, 96 has five trailing zeros and gives a /27, then 128 gives a /25.
    auto cut = [&](TUInt128 first, TUInt128 last) {
        while (first <= last) {
            // The cap at width keeps the length from going below 0 when first has more trailing
            // zeros than the family has bits, as the IPv4 address 0 does.
            int length = width - std::min(kavlo::CountTrailingZeros(first), width);
            while ((TUInt128{1} << (width - length)) - 1 > last - first)
                ++length;
            plan.left.push_back({first, static_cast<std::uint8_t>(length)});
            const TUInt128 size = TUInt128{1} << (width - length);
            // The range is used up. Adding size here could wrap first to 0 when last is the
            // highest address, and the loop would not end.
            if (last - first == size - 1)
                break;
            first += size;
        }
    };
    for (const auto& block : taken) {
        if (block.first > next)
            cut(next, block.first - 1);
        // When a block ends the parent, next may wrap to 0, so it cannot tell that nothing is
        // left; the flag does.
        if (block.second == parentEnd)
            done = true;
        next = block.second + 1;
    }
    if (!done)
        cut(next, parentEnd);
    return plan;
}

TEST(AddressPlan, AgreesWithTheSlowRuleOnRandomPlans)
{
    // The fixed seed gives the same plans in each run, so a failing round can be repeated.
    std::mt19937_64 random(20261221);
    for (int round = 0; round < 3000; ++round) {
        const int width = round % 3 == 0 ? 128 : 32;
        const int parentLength = width == 32 ? static_cast<int>(random() % 33) : 100 + static_cast<int>(random() % 29);
        // With at most 10 bits of room, the largest block asked for has 2^11 addresses, however
        // large the parent is.
        const int room = std::min(width - parentLength, 10); // the slow rule scans every slot
        // The host bits of the random start are masked off, because ReferencePlan finds aligned
        // slots only from an aligned parent.
        const TUInt128 parentStart = width == 32 ? TUInt128{static_cast<std::uint32_t>(random())}
                                                       & ((TUInt128{0xffffffffu} << (32 - parentLength)) & 0xffffffffu)
                                                 : (TUInt128{random()} << 64 | random())
                                                       & kavlo::PrefixMask128(static_cast<unsigned>(parentLength));
        const TPlanBlock parent{parentStart, static_cast<std::uint8_t>(parentLength)};
        std::vector<std::uint8_t> lengths(random() % 12);
        // Lengths run from width - room - 1 to width. Under a /24 the room is 8, so they run from
        // 23 to 32, and a 23 is larger than the parent and has to end up unplaced.
        for (auto& length : lengths)
            length = static_cast<std::uint8_t>(width - room + static_cast<int>(random() % (room + 2)) - 1);
        const auto order = random() % 2 ? kavlo::poLargestFirst : kavlo::poKeepOrder;
        SCOPED_TRACE(BlockText(width, parent) + (order == kavlo::poKeepOrder ? " in order" : ""));

        const auto plan = kavlo::PlanAddresses(width, parent, lengths, order);
        const auto reference = ReferencePlan(width, parent, lengths, order);
        // An assertion, not an expectation: the loop below indexes both lists by the size of one.
        ASSERT_EQ(plan.placed.size(), reference.placed.size());
        for (std::size_t i = 0; i < plan.placed.size(); ++i) {
            EXPECT_EQ(plan.placed[i].need, reference.placed[i].need);
            EXPECT_EQ(BlockText(width, plan.placed[i].block), BlockText(width, reference.placed[i].block));
        }
        EXPECT_EQ(plan.unplaced, reference.unplaced);
        ASSERT_EQ(plan.left.size(), reference.left.size());
        for (std::size_t i = 0; i < plan.left.size(); ++i)
            EXPECT_EQ(BlockText(width, plan.left[i]), BlockText(width, reference.left[i]));

        // Placed and left blocks are aligned, inside the parent, apart, and
        // together cover it exactly.
        std::vector<TPlanBlock> all = plan.left;
        for (const auto& need : plan.placed)
            all.push_back(need.block);
        // The walk below compares each start with the end of the block before, so the blocks must
        // be in address order.
        std::sort(all.begin(), all.end());
        kavlo::TAddressCount covered;
        TUInt128 next = parent.start;
        for (const auto& block : all) {
            EXPECT_GE(block.length, parent.length);
            // PrefixMask128 counts from the top of 128 bits while an IPv4 address sits in the low
            // 32, so its lengths move up by 96: a /24 is checked with the mask of a /120.
            EXPECT_EQ(block.start & ~kavlo::PrefixMask128(static_cast<unsigned>(block.length + (128 - width))), 0u);
            EXPECT_EQ(block.start, next) << "a gap or an overlap";
            next = block.start + (TUInt128{1} << (width - block.length));
            // The walk shows that there are no gaps between blocks, and the sum shows that they
            // reach the parent's end. The sum is a TAddressCount because counts can go up to
            // 2^128.
            covered = covered + kavlo::BlockSize(width, block.length);
        }
        EXPECT_EQ(covered, plan.parentSize);
        if (order == kavlo::poLargestFirst) {
            // Sizes that are powers of two, largest first, always pack: only a
            // real shortfall leaves a need out.
            EXPECT_EQ(plan.unplaced.empty(), plan.shortBy == kavlo::TAddressCount{});
        }
    }
}

} // namespace
