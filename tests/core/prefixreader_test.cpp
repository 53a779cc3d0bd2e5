/*
 * Tables of typed text hold the prefix reader to what it takes, what it refuses and how it
 * explains a refusal. Accepted rows go through ReadIPPrefix and back to text, so one comparison
 * covers family, address bits and length. Refusals are checked at two levels: the coarse error
 * kind, and the detailed reason with the pieces of text it quotes. The last tests pass the mask as
 * a second text and make sure all-zero addresses read as valid.
 */
#include "core/net/prefixreader.h"

#include "core/net/prefixtext.h"

#include <gtest/gtest.h>

namespace {

using kavlo::TPrefixError;

// A refused read becomes the empty string, which no accepted row expects, so a wrong refusal shows
// as a mismatch on its row. The zone is not part of this text and needs its own check.
std::string Written(const kavlo::TPrefixRead<kavlo::TIPPrefix>& read)
{
    return read ? kavlo::IPPrefixToText(read.value).ToString() : "";
}

TEST(PrefixReader, AcceptedTexts)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"192.168.1.10/24", "192.168.1.10/24"}, // host bits kept
        {"192.168.1.10/255.255.255.0", "192.168.1.10/24"},
        {"192.168.1.10 255.255.255.0", "192.168.1.10/24"},
        {"  10.0.0.1/8 \t", "10.0.0.1/8"},
        {"10.0.0.1 / 8", "10.0.0.1/8"},
        {"10.0.0.1", "10.0.0.1/32"},
        {"1. 2. 3. 4", "1.2.3.4/32"}, // blanks after dots, as the core allows
        {"010.001.000.001/0x18", "10.1.0.1/24"}, // lenient numbers
        {"0.0.0.0/0", "0.0.0.0/0"},
        {"1.2.3.4/0.0.0.0", "1.2.3.4/0"},
        {"1.2.3.4/255.255.255.255", "1.2.3.4/32"},
        {"2001:DB8::1/64", "2001:db8::1/64"},
        {" fe80::1 ", "fe80::1/128"},
        {"::/0", "::/0"},
        {"::ffff:192.0.2.1/96", "::ffff:c000:201/96"},
        {"1:2:3:4::5:6:7:8/128", "1:2:3:4:5:6:7:8/128"},
        // Wildcards, read as Python's ipaddress reads a host mask; the two
        // masks that are both stay masks.
        {"10.0.0.1 0.0.255.255", "10.0.0.1/16"},
        {"10.0.0.1/0.0.0.255", "10.0.0.1/24"},
        {"10.0.0.1 0.255.255.255", "10.0.0.1/8"},
        {"10.0.0.1/127.255.255.255", "10.0.0.1/1"},
        // Zone indexes, kept beside the address.
        {"fe80::1%eth0", "fe80::1/128"},
        {"fe80::1%eth0/64", "fe80::1/64"},
        {"fe80::%1/10", "fe80::/10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Written(kavlo::ReadIPPrefix(c.text)), c.written);
    }
    // The zone excludes the percent sign and the length after it, and is empty when none was
    // typed.
    EXPECT_EQ(kavlo::ReadIPPrefix("fe80::1%eth0/64").zone, "eth0");
    EXPECT_EQ(kavlo::ReadIPPrefix("fe80::1/64").zone, "");
}

TEST(PrefixReader, ReasonsNameTheWrongPart)
{
    using R = kavlo::TInputReason;
    const struct {
        const char* text;
        R reason;
        // What first and second quote depends on the reason. For a bad octet they are its
        // position, counted from 1, and its text, so 1.2.x.4 gives 3 and x. For a wrong octet
        // count they are the address and the number found; for a bad length, the typed text and
        // the family's limit, 32 or 128.
        const char* first;
        const char* second;
    } cases[] = {
        {"", R::Empty, "", ""},
        {"foo", R::NotAnAddress, "foo", ""},
        {"1.2.3", R::OctetCount, "1.2.3", "3"},
        {"1.2.3.4.5/8", R::OctetCount, "1.2.3.4.5", "5"},
        {"1.2.x.4", R::OctetNotNumber, "3", "x"},
        {"+1.0.0.1", R::OctetNotNumber, "1", "+1"},
        {"192.168.1.300", R::OctetAbove255, "4", "300"},
        {"1.2.3.99999999999", R::OctetAbove255, "4", "99999999999"},
        {"1.2.3.4/33", R::PrefixLengthAbove, "33", "32"},
        {"1.2.3.4/99999999999", R::PrefixLengthAbove, "99999999999", "32"},
        {"1.2.3.4/x", R::PrefixLengthNotNumber, "x", "32"},
        {"1.2.3.4/255.0.255.0", R::MaskNotContiguous, "255.0.255.0", ""},
        {"1.2.3.4 0.255.0.255", R::MaskNotContiguous, "0.255.0.255", ""},
        {"1.2.3.4/255.255.0", R::MaskNotAddress, "255.255.0", ""},
        {"2001:db8::/129", R::PrefixLengthAbove, "129", "128"},
        {"1::2::3", R::IPv6DoubleColonTwice, "1::2::3", ""},
        {"2001:db8::12345", R::IPv6GroupTooLong, "12345", ""},
        {"::ffff:1.2.3.300", R::OctetAbove255, "4", "300"},
        {"2001:db8:::1", R::NotIPv6Address, "2001:db8:::1", ""},
        {"fe80::1%", R::ZoneEmpty, "fe80::1%", ""},
        {"fe80::1%a%b/64", R::ZoneEmpty, "fe80::1%a%b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = kavlo::ReadIPPrefix(c.text);
        EXPECT_EQ(read.detail.reason, c.reason);
        EXPECT_EQ(read.detail.first, c.first);
        // An empty second in the table leaves that field unchecked; it does not claim that the
        // reader left it empty.
        if (*c.second) {
            EXPECT_EQ(read.detail.second, c.second);
        }
    }
    // ReadIPPrefix takes both families, so the refusal of IPv6 is checked on a function for IPv4
    // alone.
    EXPECT_EQ(kavlo::IPv4AddressError("2001:db8::1").reason, R::IPv6NotAllowed);
}

TEST(PrefixReader, ErrorsSayWhichPartIsWrong)
{
    const struct {
        const char* text;
        TPrefixError error;
    } cases[] = {
        {"", TPrefixError::NotAnAddress},
        {"   ", TPrefixError::NotAnAddress},
        {"1.2.3/24", TPrefixError::NotAnAddress},
        {"256.1.1.1", TPrefixError::NotAnAddress},
        {"1.2.3.4.5", TPrefixError::NotAnAddress},
        {"/24", TPrefixError::NotAnAddress},
        {"1.2.3.4/", TPrefixError::BadPrefixLength},
        {"1.2.3.4/33", TPrefixError::BadPrefixLength},
        {"1.2.3.4/-1", TPrefixError::BadPrefixLength},
        {"1.2.3.4/24/1", TPrefixError::BadPrefixLength},
        {"1.2.3.4/255.255.0", TPrefixError::BadPrefixLength},
        {"1.2.3.4 junk", TPrefixError::BadPrefixLength},
        {"1.2.3.4/255.0.255.0", TPrefixError::NonContiguousMask},
        {"1.2.3.4 0.255.0.255", TPrefixError::NonContiguousMask},
        {"fe80::1%/64", TPrefixError::NotAnAddress},
        {"1::2::3/64", TPrefixError::NotAnAddress},
        {"2001:db8::/129", TPrefixError::BadPrefixLength},
        {"2001:db8::/", TPrefixError::BadPrefixLength},
        {"2001:db8::/ffff:ff00::", TPrefixError::BadPrefixLength},
        // Read strictly: no sign before an octet or a length, one "/" only.
        {"+1.0.0.1", TPrefixError::NotAnAddress},
        {"-0.0.0.1/8", TPrefixError::NotAnAddress},
        {"10.+0.0.1 255.0.0.0", TPrefixError::NotAnAddress},
        {"10.0.0.1//24", TPrefixError::BadPrefixLength},
        {"10.0.0.1 //24", TPrefixError::BadPrefixLength},
        {"10.0.0.1/-0", TPrefixError::BadPrefixLength},
        {"10.0.0.1/+24", TPrefixError::BadPrefixLength},
        {"10.0.0.1/255.255.-0.0", TPrefixError::BadPrefixLength},
        {"2001:db8::/-0", TPrefixError::BadPrefixLength},
        {"2001:db8::/+64", TPrefixError::BadPrefixLength},
        {"2001:db8::/ -0", TPrefixError::BadPrefixLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kavlo::ReadIPPrefix(c.text).error, c.error);
    }
}

TEST(PrefixReader, AddressAndMaskAsTwoTexts)
{
    const auto read = kavlo::ReadIPv4Prefix("192.168.1.10", "255.255.252.0");
    ASSERT_TRUE(read);
    // 252 is 11111100 in binary, so the mask has 8 + 8 + 6 = 22 leading ones.
    EXPECT_EQ(read.value.length, 22);
    EXPECT_EQ(kavlo::ReadIPv4Prefix("192.168.1.10", "/22").value.length, 22);
    EXPECT_EQ(kavlo::ReadIPv4Prefix("192.168.1.10", "22").value.length, 22);
    EXPECT_EQ(kavlo::ReadIPv4Prefix("192.168.1", "22").error, TPrefixError::NotAnAddress);
    // 253 is 11111101: the zero between ones means that no length matches this mask.
    EXPECT_EQ(kavlo::ReadIPv4Prefix("192.168.1.10", "255.255.253.0").error, TPrefixError::NonContiguousMask);
    // One "/" before a length of its own, and no sign in either text.
    EXPECT_EQ(kavlo::ReadIPv4Prefix("192.168.1.10", "-0").error, TPrefixError::BadPrefixLength);
    EXPECT_EQ(kavlo::ReadIPv4Prefix("192.168.1.10", "/+22").error, TPrefixError::BadPrefixLength);
    EXPECT_EQ(kavlo::ReadIPv4Prefix("+192.168.1.10", "22").error, TPrefixError::NotAnAddress);
}

// The reader's zero answer stands for both "::" and bad text; the prefix
// reader must tell them apart.
TEST(PrefixReader, ZeroAddressIsNotMistakenForAnError)
{
    EXPECT_TRUE(kavlo::ReadIPv4Prefix("0.0.0.0/8"));
    EXPECT_TRUE(kavlo::ReadIPv6Prefix("::/8"));
    EXPECT_FALSE(kavlo::ReadIPv6Prefix(":::/8"));
}

} // namespace
