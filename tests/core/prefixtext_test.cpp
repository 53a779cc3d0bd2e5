/*
 * Checks the text writers for addresses and prefixes, first against fixed rows and then against a
 * second, slower shortening written here. That reference runs over every pattern of zero groups,
 * and each address is also written into a guarded buffer to catch stores past the promised room.
 * The short text type that takes such writers is tested on its own, both with room to spare and
 * when nearly full.
 */
#include "core/net/prefixtext.h"

#include "tests/core/shorttextprinter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Both forms come from the same parsed address, so a parsing slip tends to break both columns, a
// shortening slip only the middle one. The exploded form has a fixed size: 8 groups of 4 digits
// and 7 colons make 39 characters.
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

// The shortening by a plain scan of the groups, to hold the writer's table
// and its fixed stores to: every set of zero groups, with groups of one to
// four digits.
std::string ShortenedByScan(const std::array<std::uint16_t, 8>& groups)
{
    int bestFirst = -1;
    // Starting at 1 keeps a lone zero group from qualifying, since a run must be longer than the
    // best so far. The same strict comparison keeps the first of two equal runs.
    int bestLength = 1;
    for (int first = 0; first < 8;) {
        int end = first;
        while (end < 8 && groups[static_cast<std::size_t>(end)] == 0)
            ++end;
        if (end - first > bestLength) {
            bestFirst = first;
            bestLength = end - first;
        }
        // A nonzero group leaves end at first, so the scan must step by one or it would never
        // advance.
        first = end == first ? first + 1 : end;
    }
    std::string text;
    for (int g = 0; g < 8; ++g) {
        if (g == bestFirst) {
            text += "::";
            // One less than the run, because the loop's own increment adds the last step.
            g += bestLength - 1;
            continue;
        }
        // The text ends in a colon only just after "::", where another would make three.
        if (!text.empty() && text.back() != ':')
            text += ':';
        char digits[5];
        std::snprintf(digits, sizeof digits, "%x", groups[static_cast<std::size_t>(g)]);
        text += digits;
    }
    return text;
}

TEST(PrefixText, Rfc5952OfEverySetOfZeroGroups)
{
    // No value is zero, so the zero groups are exactly those chosen by the bits. The shift moves
    // each digit count through each position.
    constexpr std::uint16_t kDigitCounts[] = {0xf, 0xab, 0x1cd, 0xef01, 0x8, 0x10, 0x100, 0x1000};
    for (unsigned zeros = 0; zeros < 256; ++zeros) {
        for (std::size_t shift = 0; shift < 8; ++shift) {
            std::array<std::uint16_t, 8> groups{};
            kavlo::TIPv6Address address;
            for (std::uint8_t g = 0; g < 8; ++g) {
                // Bit g stands for group g. With zeros = 6 and shift = 0, groups 1 and 2 are zero
                // and the text is f::ef01:8:10:100:1000.
                groups[g] = (zeros >> g & 1) != 0 ? 0 : kDigitCounts[(g + shift) % 8];
                kavlo::IPv6SetGroup(address, g, groups[g]);
            }
            const std::string expected = ShortenedByScan(groups);
            SCOPED_TRACE(expected);
            EXPECT_EQ(kavlo::IPv6ToRfc5952Text(address), expected);
            // Written in place, nothing past the room it asks for.
            std::array<char, kavlo::kRfc5952RoomBytes + 8> room;
            room.fill('#');
            const char* const end = kavlo::PutIPv6Rfc5952Text(room.data(), address);
            EXPECT_EQ(std::string_view(room.data(), static_cast<std::size_t>(end - room.data())), expected);
            // Only the eight bytes past the room must survive; bytes between the end of the text
            // and the end of the room may be overwritten.
            EXPECT_EQ(std::string_view(room.data() + kavlo::kRfc5952RoomBytes, 8), "########");
        }
    }
}

// A writer's room that no longer fits goes through a buffer, and what it
// wrote is cut to the capacity rather than written past it.
TEST(PrefixText, WrittenInPlaceOnlyWhereTheRoomFits)
{
    // Fills all 40 bytes it asks for but claims only 30, so the surplus must not show up in the
    // text.
    const auto writeThirty = [](char* at) {
        std::memset(at, 'w', 40);
        return at + 30;
    };
    kavlo::TShortText roomy;
    roomy.Append("ab");
    roomy.AppendWritten<40>(writeThirty);
    EXPECT_EQ(roomy, "ab" + std::string(30, 'w'));
    kavlo::TShortText full;
    full.Append(std::string(60, 'a'));
    full.AppendWritten<40>(writeThirty);
    // Expects the 90 characters to be cut, which holds only while the capacity lies between 60 and
    // 90.
    EXPECT_EQ(full, std::string(60, 'a') + std::string(kavlo::TShortText::kCapacity - 60, 'w'));
}

TEST(PrefixText, PrefixesOfBothFamilies)
{
    EXPECT_EQ(kavlo::IPv4PrefixToText({{0xFFFFFFFFu}, 32}), "255.255.255.255/32");
    // The address keeps its bits even though a length of 0 covers none of them.
    EXPECT_EQ(kavlo::IPv4PrefixToText({{0x0A000000u}, 0}), "10.0.0.0/0");
    EXPECT_EQ(kavlo::IPv6PrefixToText({kavlo::TextToIPv6("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"), 128}),
        "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128");
}

} // namespace
