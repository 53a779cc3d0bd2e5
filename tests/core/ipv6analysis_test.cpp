/*
 * Checks the analysis of a network and the readers for typed input. AnalyzeIPv6 takes an address
 * and a prefix length and yields the block type with the first and last address, which are
 * compared here as compressed text. The readers return an optional, so bad text stays distinct
 * from a real zero value.
 */
#include "core/analysis/ipv6analysis.h"
#include "core/net/ipv6notation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kavlo;

TEST(IPv6Analysis, FirstLastAndBlockOfANetwork)
{
    struct Case {
        const char* address;
        int prefixLength;
        TIPv6BlockType block;
        const char* first;
        const char* last;
    };
    // The block has to cover the whole network, not just the typed address: fe80::1/9 runs up to
    // FEFF, past the link-local range that ends at FEBF, and so counts as unicast. A length of 200
    // acts like 128, leaving one address.
    const Case cases[] = {
        {"::1", 128, ip6btLoopback, "::1", "::1"},
        {"::1", 127, ip6btIPv4Compatible, "::", "::1"},
        {"::1", 0, ip6btUnicast, "::", "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"fe80::1", 64, ip6btLinkLocal, "FE80::", "FE80::FFFF:FFFF:FFFF:FFFF"},
        {"fe80::1", 9, ip6btUnicast, "FE80::", "FEFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"fe80::1", 44, ip6btLinkLocal, "FE80::", "FE80::F:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"::ffff:1.2.3.4", 128, ip6btIPv4Mapped, "::FFFF:102:304", "::FFFF:102:304"},
        {"2001:db8:abcd:1234::1", 36, ip6btDocumentation, "2001:DB8:A000::", "2001:DB8:AFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"2001:db8::1", 200, ip6btDocumentation, "2001:DB8::1", "2001:DB8::1"},
        {"ff02::1", 16, ip6btMulticast, "FF02::", "FF02:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + "/" + std::to_string(c.prefixLength));
        const TIPv6Analysis analysis = AnalyzeIPv6(TextToIPv6(c.address), static_cast<std::uint8_t>(c.prefixLength));
        EXPECT_EQ(analysis.blockType, c.block);
        EXPECT_EQ(IPv6ToCompressedText(analysis.first), c.first);
        EXPECT_EQ(IPv6ToCompressedText(analysis.last), c.last);
    }
}

TEST(IPv6Readers, AddressAndPrefixLength)
{
    EXPECT_EQ(ReadIPv6(" fe80::1 "), TextToIPv6("fe80::1"));
    // The all-zero address is a value of its own, not the answer for bad text.
    EXPECT_EQ(ReadIPv6("::"), TIPv6Address{});
    for (const char* bad : {"", "fe80::1%eth0", "2001:db8::/32", "1:2:3:4:5:6:7:8:9", "g::"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadIPv6(bad).has_value());
        EXPECT_FALSE(IsIPv6Text(bad));
    }

    // Leading blanks and the hex forms "$80" and "0x80" pass, a trailing blank does not. The range
    // has to be checked before narrowing to eight bits, or 300 would wrap to 44 and look valid.
    const std::pair<const char*, std::optional<int>> lengths[] = {
        {"0", 0},
        {"128", 128},
        {" 64", 64},
        {"$80", 128},
        {"0x80", 128},
        {"129", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"64 ", std::nullopt},
        {"300", std::nullopt},
    };
    for (const auto& [text, length] : lengths) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        const std::optional<std::uint8_t> read = ReadIPv6PrefixLength(text);
        // ASSERT leaves the test on a mismatch, so *length below is not read from an empty
        // optional.
        ASSERT_EQ(read.has_value(), length.has_value());
        if (read) {
            EXPECT_EQ(*read, *length);
        }
    }
}
