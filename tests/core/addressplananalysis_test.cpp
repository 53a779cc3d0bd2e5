/*
 * Checks the step from what a user types to an address plan: a parent prefix and a list of needs,
 * each a name with a size. The needs come from words of the form name=size or from lines of text,
 * and are then analysed together with the parent. The result holds either an analysis, with the
 * length of each need and the finished plan, or an error that says whether the parent or which
 * need is wrong.
 */
#include "core/analysis/addressplananalysis.h"

#include "core/net/prefixtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kavlo::TPlanNeedError;

// Splits the words only; sizes are judged later, by the analysis. Each word needs a "=", since one
// without it, such as "sales", yields nothing to take the value of.
std::vector<kavlo::TPlanNeedText> Words(const std::vector<std::string>& words)
{
    std::vector<kavlo::TPlanNeedText> needs;
    for (const auto& word : words)
        needs.push_back(kavlo::ReadPlanNeedWord(word).value());
    return needs;
}

TEST(AddressPlanAnalysis, ReadsTheParentAndEachNeed)
{
    // The host bits of .77 and the blanks around parent and size are dropped. A size is a host
    // count or, after a slash, a prefix length.
    const auto read =
        kavlo::AnalyzeAddressPlan(" 192.168.1.77/24 ", Words({"sales=100", "ops= 50", "lab=/27", "link=2"}), {});
    ASSERT_TRUE(read.analysis);
    const auto& analysis = *read.analysis;
    EXPECT_FALSE(analysis.ipv6);
    EXPECT_EQ(kavlo::IPPrefixToText(analysis.parent), "192.168.1.0/24");
    ASSERT_EQ(analysis.needs.size(), 4u);
    EXPECT_EQ(analysis.needs[1].size, "50");
    EXPECT_EQ(analysis.needs[2].length, 27);
    EXPECT_EQ(analysis.needs[3].length, 30);
    EXPECT_EQ(kavlo::AddressCountToDecimal(analysis.plan.used), "228");

    // The second flag lets 2 hosts take a /31 and 1 host a /32; without it, the 2 hosts of "link"
    // above take a /30.
    const auto links = kavlo::AnalyzeAddressPlan("10.0.0.0/29", Words({"a=2", "b=1"}), {false, true});
    ASSERT_TRUE(links.analysis);
    EXPECT_EQ(links.analysis->needs[0].length, 31);
    EXPECT_EQ(links.analysis->needs[1].length, 32);

    // Plain sizes count /64 networks here, so 256 gives /56. The 2^64 networks of "all" need a /0,
    // which is larger than the parent /48. That is no error of reading: the analysis still
    // succeeds.
    const auto v6 =
        kavlo::AnalyzeAddressPlan("2001:db8::/48", Words({"A=256", "B=/60", "all=18446744073709551616"}), {});
    ASSERT_TRUE(v6.analysis);
    EXPECT_TRUE(v6.analysis->ipv6);
    EXPECT_EQ(v6.analysis->needs[0].length, 56);
    EXPECT_EQ(v6.analysis->needs[1].length, 60);
    EXPECT_EQ(v6.analysis->needs[2].length, 0);
}

TEST(AddressPlanAnalysis, SaysWhichNeedIsWrongAndWhy)
{
    // NotASize stands for text that is no positive count or valid length, TooLarge for a proper
    // number that no block can hold. 4294967295 hosts plus the network and broadcast addresses
    // exceed 2^32, and 18446744073709551617 is one more than the 2^64 networks of the whole IPv6
    // space.
    const struct {
        const char* parent;
        std::vector<std::string> needs;
        kavlo::TPrefixError parentError;
        TPlanNeedError needError;
        // Index of the wrong need, counted from 0; it stays 0 when the parent is at fault.
        std::size_t need;
    } cases[] = {
        {"10.0.0.0/33", {"a=1"}, kavlo::TPrefixError::BadPrefixLength, TPlanNeedError::None, 0},
        {"10.0.0/8", {"a=1"}, kavlo::TPrefixError::NotAnAddress, TPlanNeedError::None, 0},
        {"10.0.0.0/8", {"a=1", "=5"}, kavlo::TPrefixError::None, TPlanNeedError::NoName, 1},
        {"10.0.0.0/8", {"a=0"}, kavlo::TPrefixError::None, TPlanNeedError::NotASize, 0},
        {"10.0.0.0/8", {"a=-3"}, kavlo::TPrefixError::None, TPlanNeedError::NotASize, 0},
        {"10.0.0.0/8", {"a=+3"}, kavlo::TPrefixError::None, TPlanNeedError::NotASize, 0},
        {"10.0.0.0/8", {"a=1 0"}, kavlo::TPrefixError::None, TPlanNeedError::NotASize, 0},
        {"10.0.0.0/8", {"a=/33"}, kavlo::TPrefixError::None, TPlanNeedError::NotASize, 0},
        {"10.0.0.0/8", {"a=/"}, kavlo::TPrefixError::None, TPlanNeedError::NotASize, 0},
        {"10.0.0.0/8", {"a=4294967295"}, kavlo::TPrefixError::None, TPlanNeedError::TooLarge, 0},
        {"10.0.0.0/8", {"a=99999999999999999999999999999999999999999"}, kavlo::TPrefixError::None,
            TPlanNeedError::TooLarge, 0},
        {"2001:db8::/32", {"a=18446744073709551617"}, kavlo::TPrefixError::None, TPlanNeedError::TooLarge, 0},
        {"2001:db8::/32", {"a=/129"}, kavlo::TPrefixError::None, TPlanNeedError::NotASize, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " " + c.needs.back());
        const auto read = kavlo::AnalyzeAddressPlan(c.parent, Words(c.needs), {});
        EXPECT_FALSE(read.analysis);
        EXPECT_EQ(read.parentError, c.parentError);
        EXPECT_EQ(read.needError, c.needError);
        EXPECT_EQ(read.need, c.need);
    }
}

TEST(AddressPlanAnalysis, NeedsFromLines)
{
    // Comment and empty lines are skipped, and a comma or a tab separates name and size. The last
    // separator counts, so a name may hold commas itself.
    const auto read = kavlo::ReadPlanNeedLines("# site plan\nsales,100\n\n  ops\t50\r\nSmith, Jones & Co,20\n");
    EXPECT_EQ(read.badLine, 0u);
    ASSERT_EQ(read.needs.size(), 3u);
    EXPECT_EQ(read.needs[1].name, "ops");
    EXPECT_EQ(read.needs[1].size, "50");
    EXPECT_EQ(read.needs[2].name, "Smith, Jones & Co");

    // Lines are counted from 1, which leaves 0 free to mean that no line was bad.
    EXPECT_EQ(kavlo::ReadPlanNeedLines("a,1\nno size here\nb,2").badLine, 2u);
    EXPECT_FALSE(kavlo::ReadPlanNeedWord("sales"));
}

} // namespace
