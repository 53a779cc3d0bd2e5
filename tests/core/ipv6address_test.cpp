/*
 * Checks how IPv6 text becomes a 16-byte address and how that value then behaves. Text passes
 * through two stages that are tested apart: an expansion that writes out "::" without judging the
 * text, and a reader that accepts or refuses it. The accept and reject tables put the same text to
 * IsIPv6Text and TextToIPv6, so the two cannot drift apart unnoticed. The last tests work on
 * finished values: group access, hex digits and ordering.
 */
#include "core/net/ipv6address.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

using kavlo::TIPv6Address;
using Groups = std::array<std::uint16_t, 8>;

// Turns an address into eight plain numbers, so a table row can be compared with one EXPECT_EQ. It
// reads through IPv6GetGroup, which makes the tables depend on that function's byte order as well.
Groups GroupsOf(const TIPv6Address& address)
{
    Groups groups{};
    for (std::uint8_t g = 0; g < 8; ++g)
        groups[g] = kavlo::IPv6GetGroup(address, g);
    return groups;
}

// Control and non-ASCII bytes shown as \xNN, so a failing case can be read.
std::string Printable(std::string_view text)
{
    std::string shown = "\"";
    for (const char c : text) {
        // Where char is signed, 0xC2 would reach "%02X" as a negative int and print as FFFFFFC2,
        // which the 8-byte buffer would cut short. As an unsigned byte it gives \xC2: four
        // characters and the terminator.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte > 126) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

TEST(IPv6Reader, ExpansionFillsTheFirstDoubleColonOnly)
{
    const struct {
        std::string_view text;
        std::string_view expanded;
    } cases[] = {
        {"::", "0:0:0:0:0:0:0:0"},
        {"::1", "0:0:0:0:0:0:0:1"},
        {"fe80::1", "fe80:0:0:0:0:0:0:1"},
        {"fe80::", "fe80:0:0:0:0:0:0:0"},
        {"1:2:3:4:5:6:7::", "1:2:3:4:5:6:7:0"},
        {"1:2:3:4::5:6:7:8", "1:2:3:4:5:6:7:8"},
        {"::ffff:192.0.2.1", "0:0:0:0:0:ffff:192.0.2.1"},
        {"2001:0db8:0000:0000:0000:ff00:0042:8329", "2001:0db8:0000:0000:0000:ff00:0042:8329"},
        {"1::2::3", "1:0:0:0:0:2::3"},
        {"1:2:3:4:5:6:7:8::", "1:2:3:4:5:6:7:8:0"},
        {":::", "0:0:0:0:0:0:0::"},
        {"12345::1", "12345:0:0:0:0:0:0:1"},
        {"fe80::1%eth0", "fe80:0:0:0:0:0:0:1%eth0"},
        {"2001:db8::/32", "2001:db8:0:0:0:0:0:/32"},
        {"", ""},
        {":", ":"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        EXPECT_EQ(kavlo::ExpandIPv6Text(c.text), c.expanded);
    }
}

TEST(IPv6Reader, AcceptedTexts)
{
    const struct {
        std::string_view typed;
        Groups groups;
    } cases[] = {
        {"::", {}},
        {"::1", {0, 0, 0, 0, 0, 0, 0, 1}},
        {"fe80::1", {0xfe80, 0, 0, 0, 0, 0, 0, 1}},
        {" FE80::0:1 ", {0xfe80, 0, 0, 0, 0, 0, 0, 1}},
        {"\t\r\nfe80::1\x01\x1F", {0xfe80, 0, 0, 0, 0, 0, 0, 1}},
        {"2001:0db8:0000:0000:0000:ff00:0042:8329", {0x2001, 0xdb8, 0, 0, 0, 0xff00, 0x42, 0x8329}},
        {"1:2:3:4:5:6:7::", {1, 2, 3, 4, 5, 6, 7, 0}},
        {"::2:3:4:5:6:7:8", {0, 2, 3, 4, 5, 6, 7, 8}},
        // With eight groups already there, "::" stands for none.
        {"1:2:3:4::5:6:7:8", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"::1:2:3:4:5:6:7", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"::ffff:192.0.2.1", {0, 0, 0, 0, 0, 0xffff, 0xc000, 0x201}},
        {"::1.2.3.4", {0, 0, 0, 0, 0, 0, 0x102, 0x304}},
        {"1:2:3:4:5:6:1.2.3.4", {1, 2, 3, 4, 5, 6, 0x102, 0x304}},
        {"1:2:3:4:5::1.2.3.4", {1, 2, 3, 4, 5, 0, 0x102, 0x304}},
        {"1:2:3:4:5:6::1.2.3.4", {1, 2, 3, 4, 5, 6, 0x102, 0x304}},
        {"::0001.002.03.4", {0, 0, 0, 0, 0, 0, 0x102, 0x304}},
        {"aBcD:EF01:ab:Ab:aB:00ff:0ff:ff", {0xabcd, 0xef01, 0xab, 0xab, 0xab, 0xff, 0xff, 0xff}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.typed));
        EXPECT_TRUE(kavlo::IsIPv6Text(c.typed));
        EXPECT_EQ(GroupsOf(kavlo::TextToIPv6(c.typed)), c.groups);
    }
}

TEST(IPv6Reader, RejectedTextsReadAsAllZero)
{
    // A dotted tail takes the place of two groups, so it needs exactly six before it unless "::"
    // fills the gap: seven make nine groups, five make seven. Zones and prefix lengths are not
    // part of an address here, and signs or "0x" are refused, as a general number parser might let
    // them through.
    const std::string_view cases[] = {
        "",
        "   ",
        ":",
        ":::",
        "1::2::3", // a second "::"
        "::1::",
        "1:2:3:4:5:6:7:8::", // nine groups
        "1:2:3:4:5:6:7:8:9",
        "1:2:3:4:5:6:7", // seven groups
        "12345::1", // five digits
        "00001::",
        "::fffff",
        "1:2:3:4:5:6:7:1.2.3.4", // a tail after seven groups
        "1:2:3:4:5:1.2.3.4", // ... after five
        "::1.2.3.4:1", // a tail that is not last
        "1.2.3.4",
        "::ffff:256.1.1.1",
        "::ffff:1.2.3",
        "::ffff:1.2.3.4.5",
        "::ffff:1..2.3",
        "::ffff:1.2.3.",
        "::ffff:a.b.c.d",
        "::ffff:12345.1.1.1",
        "fe80::1%eth0", // zone
        "fe80::1%1",
        "2001:db8::/32", // prefix length
        "2001:db8::1/128",
        "fe80:: 1", // blanks inside
        "fe80 ::1",
        "fe80::\t1",
        ":1:2:3:4:5:6:7", // leading or trailing single colon
        "1:2:3:4:5:6:7:",
        "1:2:3:4:5:6:7:8:",
        "g::1",
        "-1::",
        "+1::",
        "0x1::",
        "\xEF\xBC\x91::", // a full-width digit one
        "\xC2\xA0::1", // non-breaking space is not trimmed
        "::1\xC2\xA0",
        "\xB1::",
    };
    for (const std::string_view typed : cases) {
        SCOPED_TRACE(Printable(typed));
        EXPECT_FALSE(kavlo::IsIPv6Text(typed));
        // Refused text reads as the same value as "::", so a caller that must tell them apart has
        // to ask IsIPv6Text.
        EXPECT_EQ(GroupsOf(kavlo::TextToIPv6(typed)), Groups{});
    }
}

TEST(IPv6Reader, ExpandedCheckWantsTheDoubleColonGone)
{
    // Unlike IsIPv6Text, this check does not trim: the leading blank below is enough to fail.
    EXPECT_TRUE(kavlo::IsExpandedIPv6Text("0:0:0:0:0:0:0:1"));
    EXPECT_TRUE(kavlo::IsExpandedIPv6Text("0:0:0:0:0:ffff:192.0.2.1"));
    EXPECT_FALSE(kavlo::IsExpandedIPv6Text("::1"));
    EXPECT_FALSE(kavlo::IsExpandedIPv6Text(" 0:0:0:0:0:0:0:1"));
    EXPECT_FALSE(kavlo::IsExpandedIPv6Text(""));
}

TEST(IPv6Value, GroupsOutsideTheAddressAreIgnored)
{
    TIPv6Address address = kavlo::TextToIPv6("1:2:3:4:5:6:7:8");
    const TIPv6Address before = address;
    // Index 8 is the first one past the end and 255 the largest the index type holds. Writes there
    // must leave the bytes alone, and a read gives 0.
    kavlo::IPv6SetGroup(address, 8, 0xFFFF);
    kavlo::IPv6SetGroup(address, 255, 0xFFFF);
    EXPECT_EQ(address, before);
    EXPECT_EQ(kavlo::IPv6GetGroup(address, 8), 0);
    // Groups are stored high byte first, so group 7 fills bytes 14 and 15 in that order.
    kavlo::IPv6SetGroup(address, 7, 0xABCD);
    EXPECT_EQ(address.bytes[14], 0xAB);
    EXPECT_EQ(address.bytes[15], 0xCD);
}

TEST(IPv6Value, HexDigitsAndUnsignedOrder)
{
    EXPECT_EQ(kavlo::IPv6ToHexDigits(kavlo::TextToIPv6("2001:db8::ff00:42:8329")), "20010DB8000000000000FF0000428329");
    // Compared as signed bytes, 0xFF would be -1 and sort below 0x7F, turning this pair round. The
    // last check below guards the direction: ::1 ends in 00 01 and ::100 in 01 00, so the higher
    // byte has to decide before the lower one.
    const TIPv6Address high = kavlo::TextToIPv6("ffff::");
    const TIPv6Address low = kavlo::TextToIPv6("7fff:ffff:ffff:ffff:ffff:ffff:ffff:ffff");
    EXPECT_TRUE(kavlo::IPv6LessOrEqual(low, high));
    EXPECT_FALSE(kavlo::IPv6LessOrEqual(high, low));
    EXPECT_TRUE(kavlo::IPv6LessOrEqual(high, high));
    EXPECT_TRUE(kavlo::IPv6LessOrEqual(kavlo::TextToIPv6("::1"), kavlo::TextToIPv6("::100")));
}

} // namespace
