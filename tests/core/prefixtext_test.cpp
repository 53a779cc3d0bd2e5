#include "core/net/prefixtext.h"

#include "tests/core/shorttextprinter.h"

#include <gtest/gtest.h>

namespace {

TEST(PrefixText, Rfc5952AndExploded)
{
    const struct {
        const char* typed;
        const char* rfc5952;
        const char* exploded;
    } cases[] = {
        {"::", "::", "0000:0000:0000:0000:0000:0000:0000:0000"},
        {"::1", "::1", "0000:0000:0000:0000:0000:0000:0000:0001"},
        {"FE80::", "fe80::", "fe80:0000:0000:0000:0000:0000:0000:0000"},
        {"1:0:1:1:1:1:1:1", "1:0:1:1:1:1:1:1", "0001:0000:0001:0001:0001:0001:0001:0001"}, // lone zero kept
        {"1:1:1:1:1:1:1:0", "1:1:1:1:1:1:1:0", "0001:0001:0001:0001:0001:0001:0001:0000"},
        {"2001:db8:0:0:1:0:0:1", "2001:db8::1:0:0:1", "2001:0db8:0000:0000:0001:0000:0000:0001"}, // first of equal runs
        {"1:0:0:2:0:0:0:4", "1:0:0:2::4", "0001:0000:0000:0002:0000:0000:0000:0004"}, // the longer run
        {"0:0:1:0:0:0:1:0", "0:0:1::1:0", "0000:0000:0001:0000:0000:0000:0001:0000"},
        {"0:0:0:1:0:0:0:0", "0:0:0:1::", "0000:0000:0000:0001:0000:0000:0000:0000"},
        {"1:2:3:4:5:6:0:0", "1:2:3:4:5:6::", "0001:0002:0003:0004:0005:0006:0000:0000"},
        {"::ffff:192.0.2.1", "::ffff:c000:201", "0000:0000:0000:0000:0000:ffff:c000:0201"}, // no dotted tail
        {"ABCD:EF01:2345:6789:ABCD:EF01:2345:6789", "abcd:ef01:2345:6789:abcd:ef01:2345:6789",
            "abcd:ef01:2345:6789:abcd:ef01:2345:6789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const kavlo::TIPv6Address address = kavlo::TextToIPv6(c.typed);
        EXPECT_EQ(kavlo::IPv6ToRfc5952Text(address), c.rfc5952);
        EXPECT_EQ(kavlo::IPv6ToExplodedText(address), c.exploded);
    }
}

TEST(PrefixText, PrefixesOfBothFamilies)
{
    EXPECT_EQ(kavlo::IPv4PrefixToText({{0xFFFFFFFFu}, 32}), "255.255.255.255/32");
    EXPECT_EQ(kavlo::IPv4PrefixToText({{0x0A000000u}, 0}), "10.0.0.0/0");
    EXPECT_EQ(kavlo::IPv6PrefixToText({kavlo::TextToIPv6("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"), 128}),
        "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128");
}

} // namespace
