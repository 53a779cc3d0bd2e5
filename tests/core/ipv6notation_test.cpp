/*
 * Checks the notations an address can be written in. One table compares them side by side, both
 * through their own functions and through FormatIPv6, which picks a notation by number. A second
 * table covers the choice of the zero run to shorten. Finally, random addresses are written in
 * three of the notations and read back, which ties the writers to the reader.
 */
#include "core/net/ipv6notation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using kavlo::TIPv6Address;

TEST(IPv6Notation, FourNotations)
{
    // Expanded pads groups to four digits, alternative drops the leading zeros, compressed also
    // replaces a zero run by "::". These three use capitals; RFC 5952 uses small letters and
    // differs on a lone zero group, so 2001:db8:0:1:1:1:1:1 is shortened by compressed and left
    // whole by RFC 5952.
    const struct {
        const char* typed;
        const char* expanded;
        const char* alternative;
        const char* compressed;
        const char* rfc5952;
    } cases[] = {
        {"::", "0000:0000:0000:0000:0000:0000:0000:0000", "0:0:0:0:0:0:0:0", "::", "::"},
        {"::1", "0000:0000:0000:0000:0000:0000:0000:0001", "0:0:0:0:0:0:0:1", "::1", "::1"},
        {"fe80::1", "FE80:0000:0000:0000:0000:0000:0000:0001", "FE80:0:0:0:0:0:0:1", "FE80::1", "fe80::1"},
        {"fe80::", "FE80:0000:0000:0000:0000:0000:0000:0000", "FE80:0:0:0:0:0:0:0", "FE80::", "fe80::"},
        {"::ffff:192.0.2.1", "0000:0000:0000:0000:0000:FFFF:C000:0201", "0:0:0:0:0:FFFF:C000:201", "::FFFF:C000:201",
            "::ffff:c000:201"},
        {"2001:db8::ff00:42:8329", "2001:0DB8:0000:0000:0000:FF00:0042:8329", "2001:DB8:0:0:0:FF00:42:8329",
            "2001:DB8::FF00:42:8329", "2001:db8::ff00:42:8329"},
        {"1:2:3:4:5:6:7:8", "0001:0002:0003:0004:0005:0006:0007:0008", "1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8",
            "1:2:3:4:5:6:7:8"},
        {"abcd:ef01:2345:6789:abcd:ef01:2345:6789", "ABCD:EF01:2345:6789:ABCD:EF01:2345:6789",
            "ABCD:EF01:2345:6789:ABCD:EF01:2345:6789", "ABCD:EF01:2345:6789:ABCD:EF01:2345:6789",
            "abcd:ef01:2345:6789:abcd:ef01:2345:6789"},
        // RFC 5952 leaves a lone zero group standing, and shortens the first of two equal runs.
        {"2001:db8:0:1:1:1:1:1", "2001:0DB8:0000:0001:0001:0001:0001:0001", "2001:DB8:0:1:1:1:1:1",
            "2001:DB8::1:1:1:1:1", "2001:db8:0:1:1:1:1:1"},
        {"2001:0:0:1:0:0:0:1", "2001:0000:0000:0001:0000:0000:0000:0001", "2001:0:0:1:0:0:0:1", "2001:0:0:1::1",
            "2001:0:0:1::1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TIPv6Address address = kavlo::TextToIPv6(c.typed);
        EXPECT_EQ(kavlo::IPv6ToExpandedText(address), c.expanded);
        EXPECT_EQ(kavlo::IPv6ToAlternativeText(address), c.alternative);
        EXPECT_EQ(kavlo::IPv6ToCompressedText(address), c.compressed);
        EXPECT_EQ(kavlo::FormatIPv6(address, kavlo::ntExpanded), c.expanded);
        EXPECT_EQ(kavlo::FormatIPv6(address, kavlo::ntAlternative), c.alternative);
        EXPECT_EQ(kavlo::FormatIPv6(address, kavlo::ntCompressed), c.compressed);
        EXPECT_EQ(kavlo::FormatIPv6(address, kavlo::ntRfc5952), c.rfc5952);
    }
    // No radio item chosen.
    EXPECT_EQ(kavlo::FormatIPv6(kavlo::TextToIPv6("::1"), -1), "");
    // Numbers on either side of the known notations give an empty text instead of falling back to
    // one of them.
    EXPECT_EQ(kavlo::FormatIPv6(kavlo::TextToIPv6("::1"), 4), "");
}

TEST(IPv6Notation, CompressedShortensTheLeftmostLongestZeroRun)
{
    // A later run replaces the earlier one when it is strictly longer, so equal runs go to the
    // left. In 1:0:0:2:0:0:0:4 the run of three beats the run of two, giving 1:0:0:2::4. Rows with
    // the run at the very start or end check that the "::" is not joined by a further colon.
    const struct {
        const char* typed;
        const char* compressed;
    } cases[] = {
        {"2001:db8:0:0:1:0:0:1", "2001:DB8::1:0:0:1"}, // equal runs: the left one
        {"1:0:0:2:0:0:3:4", "1::2:0:0:3:4"},
        {"1:0:0:2:0:0:0:4", "1:0:0:2::4"}, // a longer run later wins
        {"0:0:0:1:0:0:0:0", "0:0:0:1::"},
        {"0:0:1:0:0:0:1:0", "0:0:1::1:0"},
        {"1:0:1:1:1:1:1:1", "1::1:1:1:1:1:1"}, // a lone zero group is shortened
        {"1:1:1:1:1:1:1:0", "1:1:1:1:1:1:1::"},
        {"0:1:1:1:1:1:1:1", "::1:1:1:1:1:1:1"},
        {"1:0:1:0:1:0:1:0", "1::1:0:1:0:1:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(kavlo::IPv6ToCompressedText(kavlo::TextToIPv6(c.typed)), c.compressed);
    }
}

// Addresses with many zero groups and short groups, where the notations differ most.
TIPv6Address RandomAddress(std::mt19937& random)
{
    TIPv6Address address;
    for (std::uint8_t g = 0; g < 8; ++g) {
        std::uint16_t group = 0;
        // Evenly spread 16-bit values would be zero about once in 65536, and runs of zeros would
        // hardly occur. Here at least a quarter of the groups are zero, and others have one or two
        // digits, which exercises dropped leading zeros.
        switch (random() % 4) {
        case 0:
            break;
        case 1:
            group = static_cast<std::uint16_t>(random() % 16);
            break;
        case 2:
            group = static_cast<std::uint16_t>(random() % 0x100);
            break;
        default:
            // The cast keeps the low 16 bits of the 32-bit random number.
            group = static_cast<std::uint16_t>(random());
            break;
        }
        kavlo::IPv6SetGroup(address, g, group);
    }
    return address;
}

TEST(IPv6Notation, EveryNotationReadsBackToTheSameAddress)
{
    // The fixed seed makes a failure repeatable. The C++ standard lays down the sequence of
    // mt19937, and the helper takes remainders instead of using a standard distribution, whose
    // results may differ between libraries.
    std::mt19937 random(20261220);
    for (int i = 0; i < 20000; ++i) {
        const TIPv6Address address = RandomAddress(random);
        for (const std::string& text : {kavlo::IPv6ToExpandedText(address), kavlo::IPv6ToAlternativeText(address),
                 kavlo::IPv6ToCompressedText(address)}) {
            // ASSERT ends the test at the first bad text, which is printed, instead of reporting
            // up to thousands of failures with the same cause.
            ASSERT_TRUE(kavlo::IsIPv6Text(text)) << text;
            ASSERT_EQ(kavlo::TextToIPv6(text), address) << text;
        }
    }
}

} // namespace
