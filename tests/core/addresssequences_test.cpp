#include "core/net/deaggregate.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/net/reversezones.h"
#include "core/net/split.h"

#include "tests/core/shorttextprinter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A walked sequence as one line of text, to compare whole answers.
template <typename Sequence>
std::string Joined(Sequence sequence)
{
    std::string text;
    while (const auto item = sequence.Next()) {
        if (!text.empty())
            text += ' ';
        if constexpr (std::is_same_v<std::decay_t<decltype(*item)>, std::string_view>)
            text += *item;
        else
            text += kavlo::IPPrefixToText(*item).View();
    }
    return text;
}

kavlo::TIPPrefix Prefix(const char* text)
{
    return kavlo::ReadIPPrefix(text).value;
}

TEST(Deaggregate, SmallestExactCover)
{
    const struct {
        const char* first;
        const char* last;
        const char* blocks;
    } cases[] = {
        {"192.168.1.0", "192.168.1.255", "192.168.1.0/24"},
        {"10.0.0.1", "10.0.0.6", "10.0.0.1/32 10.0.0.2/31 10.0.0.4/31 10.0.0.6/32"},
        {"10.0.0.0", "10.0.0.0", "10.0.0.0/32"},
        {"0.0.0.0", "255.255.255.255", "0.0.0.0/0"},
        {"255.255.255.254", "255.255.255.255", "255.255.255.254/31"}, // ends at the top without wrapping
        {"0.0.0.1", "255.255.255.255",
            "0.0.0.1/32 0.0.0.2/31 0.0.0.4/30 0.0.0.8/29 0.0.0.16/28 0.0.0.32/27 "
            "0.0.0.64/26 0.0.0.128/25 0.0.1.0/24 0.0.2.0/23 0.0.4.0/22 0.0.8.0/21 "
            "0.0.16.0/20 0.0.32.0/19 0.0.64.0/18 0.0.128.0/17 0.1.0.0/16 0.2.0.0/15 "
            "0.4.0.0/14 0.8.0.0/13 0.16.0.0/12 0.32.0.0/11 0.64.0.0/10 0.128.0.0/9 "
            "1.0.0.0/8 2.0.0.0/7 4.0.0.0/6 8.0.0.0/5 16.0.0.0/4 32.0.0.0/3 64.0.0.0/2 "
            "128.0.0.0/1"},
        {"::", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "::/0"},
        {"::1", "::3", "::1/128 ::2/127"},
        {"2001:db8::", "2001:db8:0:1::", "2001:db8::/64 2001:db8:0:1::/128"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff",
            "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const kavlo::TIPPrefix first = Prefix(c.first);
        const kavlo::TIPPrefix last = Prefix(c.last);
        if (const auto* v4 = std::get_if<kavlo::TIPv4Prefix>(&first))
            EXPECT_EQ(Joined(*kavlo::Deaggregate(v4->address, std::get<kavlo::TIPv4Prefix>(last).address)), c.blocks);
        else
            EXPECT_EQ(Joined(*kavlo::Deaggregate(
                          std::get<kavlo::TIPv6Prefix>(first).address, std::get<kavlo::TIPv6Prefix>(last).address)),
                c.blocks);
    }
}

TEST(Deaggregate, ReversedRangeIsRefused)
{
    EXPECT_FALSE(kavlo::Deaggregate(kavlo::TIPv4Address{2}, kavlo::TIPv4Address{1}));
    EXPECT_FALSE(kavlo::Deaggregate(kavlo::TextToIPv6("::2"), kavlo::TextToIPv6("::1")));
}

TEST(Split, SubnetsOfOneLength)
{
    const auto v4 = kavlo::Split(kavlo::ReadIPv4Prefix("192.168.1.77/24").value, 26);
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->Count(), 4u);
    EXPECT_EQ(Joined(*v4), "192.168.1.0/26 192.168.1.64/26 192.168.1.128/26 192.168.1.192/26");
    EXPECT_EQ(Joined(*kavlo::Split(kavlo::ReadIPv4Prefix("255.255.255.255/30").value, 31)),
        "255.255.255.252/31 255.255.255.254/31");
    EXPECT_EQ(kavlo::Split(kavlo::ReadIPv4Prefix("0.0.0.0/0").value, 32)->Count(), 4294967296u);
    EXPECT_EQ(Joined(*kavlo::Split(kavlo::ReadIPv4Prefix("0.0.0.0/0").value, 0)), "0.0.0.0/0");

    const auto v6 = kavlo::Split(kavlo::ReadIPv6Prefix("2001:db8::/47").value, 48);
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->CountText(), "2");
    EXPECT_EQ(Joined(*v6), "2001:db8::/48 2001:db8:1::/48");
    EXPECT_EQ(Joined(*kavlo::Split(kavlo::ReadIPv6Prefix("ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffc/126").value, 127)),
        "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffc/127 ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127");
    EXPECT_EQ(Joined(*kavlo::Split(kavlo::ReadIPv6Prefix("::/0").value, 0)), "::/0");
    EXPECT_EQ(
        kavlo::Split(kavlo::ReadIPv6Prefix("::/1").value, 128)->CountText(), "170141183460469231731687303715884105728");
}

TEST(Split, LengthOutsideThePrefixIsRefused)
{
    EXPECT_FALSE(kavlo::Split(kavlo::ReadIPv4Prefix("10.0.0.0/24").value, 23));
    EXPECT_FALSE(kavlo::Split(kavlo::ReadIPv4Prefix("10.0.0.0/24").value, 33));
    EXPECT_FALSE(kavlo::Split(kavlo::ReadIPv6Prefix("2001:db8::/48").value, 47));
    EXPECT_FALSE(kavlo::Split(kavlo::ReadIPv6Prefix("2001:db8::/48").value, 129));
}

// The names as a writer of many puts them together: each first label in
// front of the rest they share.
std::string JoinedFromFirstLabels(const kavlo::TReverseZones& zones)
{
    std::string text;
    zones.ForEachFirstLabel([&](const kavlo::TZoneLabel& label) {
        if (!text.empty())
            text += ' ';
        text.append(label.bytes, label.size).append(zones.SharedRest());
    });
    return text;
}

TEST(ReverseZones, OnAndBetweenBoundaries)
{
    const struct {
        const char* prefix;
        const char* zones;
    } cases[] = {
        {"192.168.1.0/24", "1.168.192.in-addr.arpa"},
        {"192.168.1.10", "10.1.168.192.in-addr.arpa"},
        {"192.168.1.10/24", "1.168.192.in-addr.arpa"}, // host bits do not matter
        {"192.168.0.0/22", "0.168.192.in-addr.arpa 1.168.192.in-addr.arpa 2.168.192.in-addr.arpa "
                           "3.168.192.in-addr.arpa"},
        {"10.0.0.0/7", "10.in-addr.arpa 11.in-addr.arpa"},
        {"0.0.0.0/0", "in-addr.arpa"},
        {"2001:db8::/32", "8.b.d.0.1.0.0.2.ip6.arpa"},
        {"2001:db8::/30", "8.b.d.0.1.0.0.2.ip6.arpa 9.b.d.0.1.0.0.2.ip6.arpa a.b.d.0.1.0.0.2.ip6.arpa "
                          "b.b.d.0.1.0.0.2.ip6.arpa"},
        // Host bits in the first label, behind an odd and an even count of labels.
        {"2001:dbf::/27", "a.d.0.1.0.0.2.ip6.arpa b.d.0.1.0.0.2.ip6.arpa"},
        {"2001:db8:ffff::/38", "c.f.8.b.d.0.1.0.0.2.ip6.arpa d.f.8.b.d.0.1.0.0.2.ip6.arpa e.f.8.b.d.0.1.0.0.2.ip6.arpa "
                               "f.f.8.b.d.0.1.0.0.2.ip6.arpa"},
        {"::1", "1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.ip6.arpa"},
        {"::/0", "ip6.arpa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const kavlo::TIPPrefix prefix = Prefix(c.prefix);
        std::visit(
            [&](const auto& p) {
                EXPECT_EQ(Joined(kavlo::TReverseZones(p)), c.zones);
                EXPECT_EQ(JoinedFromFirstLabels(kavlo::TReverseZones(p)), c.zones);
            },
            prefix);
    }
    EXPECT_EQ(kavlo::TReverseZones(kavlo::ReadIPv4Prefix("128.0.0.0/1").value).Count(), 128u);
    EXPECT_EQ(kavlo::TReverseZones(kavlo::ReadIPv6Prefix("::/125").value).Count(), 8u);
}

} // namespace
