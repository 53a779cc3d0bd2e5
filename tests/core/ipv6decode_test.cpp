/*
 * Checks that IPv4 and MAC addresses hidden in an IPv6 address are found, and that NAT64 embedding
 * can be undone. DecodeIPv6 tries the known forms and fills one optional for a form it finds; the
 * helper flattens the result into a line of words, so a row also fails when an unexpected form
 * turns up. The NAT64 tests call the embedding and extracting functions directly, with prefixes of
 * different lengths.
 */
#include "core/net/ipv6decode.h"

#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include "tests/core/shorttextprinter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kavlo::TextToIPv6;

// Every form found, as "form=carried" words in a fixed order.
std::string Decoded(const char* text, const kavlo::TIPv6Prefix& nat64 = kavlo::kNAT64WellKnownPrefix)
{
    const kavlo::TIPv6Embedded found = kavlo::DecodeIPv6(TextToIPv6(text), nat64);
    std::string words;
    // An empty optional adds no word, so an address that carries nothing yields "". The blank goes
    // in before a word and not after it, which keeps the ends clean for an exact comparison.
    const auto add = [&](const char* form, const std::optional<kavlo::TIPv4Address>& ipv4) {
        if (ipv4)
            words += std::string(words.empty() ? "" : " ") + form + "=" + kavlo::IPv4ToText(*ipv4);
    };
    add("mapped", found.ipv4Mapped);
    add("compatible", found.ipv4Compatible);
    add("siit", found.siit);
    add("6to4", found.sixToFour);
    // Teredo carries four values instead of one address, in the order server, client, port, flags.
    if (found.teredo) {
        const kavlo::TTeredoParts& t = *found.teredo;
        words += std::string(words.empty() ? "" : " ") + "teredo=" + kavlo::IPv4ToText(t.server) + ","
                 + kavlo::IPv4ToText(t.client) + "," + std::to_string(t.port) + "," + std::to_string(t.flags);
    }
    add("nat64", found.nat64);
    add("isatap", found.isatap);
    if (found.mac)
        words += std::string(words.empty() ? "" : " ") + "mac=" + kavlo::MacToText(*found.mac).ToString();
    return words;
}

TEST(IPv6Decode, EmbeddingForms)
{
    // Teredo stores client and port with all bits inverted: 63bf becomes 9c40, which is 40000, and
    // 3fff:fdd2 becomes c000:022d, which is 192.0.2.45. The flags 8000 print as 32768. A MAC is
    // recognised by ff:fe in its middle, and its first byte has bit 2 flipped: 02 turns into 00,
    // and 00 into 02. ISATAP is found both with 0:5efe and with 200:5efe.
    const struct {
        const char* address;
        const char* found;
    } cases[] = {
        {"::ffff:192.0.2.1", "mapped=192.0.2.1"},
        {"::192.0.2.1", "compatible=192.0.2.1"},
        {"::", ""}, // unspecified and loopback carry nothing
        {"::1", ""},
        {"::2", "compatible=0.0.0.2"},
        {"::ffff:0:192.0.2.1", "siit=192.0.2.1"},
        {"2002:c000:201::1", "6to4=192.0.2.1"},
        // RFC 4380's example: server 65.54.227.120, client 192.0.2.45 port 40000, cone flag
        {"2001:0:4136:e378:8000:63bf:3fff:fdd2", "teredo=65.54.227.120,192.0.2.45,40000,32768"},
        {"2001:0:cb00:7101:8000:63bf:3fff:fdfe", "teredo=203.0.113.1,192.0.2.1,40000,32768"},
        {"2001:1::1", ""}, // outside 2001:0::/32
        {"64:ff9b::192.0.2.33", "nat64=192.0.2.33"},
        {"fe80::5efe:192.0.2.143", "isatap=192.0.2.143"},
        {"2001:db8::200:5efe:192.0.2.143", "isatap=192.0.2.143"},
        {"fe80::21a:2bff:fe3c:4d5e", "mac=00:1a:2b:3c:4d:5e"}, // the universal/local bit flipped back
        {"fe80::1a:2bff:fe3c:4d5e", "mac=02:1a:2b:3c:4d:5e"},
        {"2001:db8::1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(Decoded(c.address), c.found);
    }
}

// RFC 6052's examples: 192.0.2.33 under each prefix length, the u-octet skipped.
TEST(IPv6Decode, NAT64BothWays)
{
    // The IPv4 bytes c0 00 02 21 follow the prefix, stepping over byte 8, which stays zero. Under
    // /40 three of them fit before it, giving 1c0:2, and 21 comes after it as group 0021. Under
    // /64 all four come after it, giving c0:2:2100. Under /96 the prefix already contains that
    // byte, so the four stay together.
    const struct {
        const char* prefix;
        const char* embedded;
    } cases[] = {
        {"2001:db8::/32", "2001:db8:c000:221::"},
        {"2001:db8:100::/40", "2001:db8:1c0:2:21::"},
        {"2001:db8:122::/48", "2001:db8:122:c000:2:2100::"},
        {"2001:db8:122:300::/56", "2001:db8:122:3c0:0:221::"},
        {"2001:db8:122:344::/64", "2001:db8:122:344:c0:2:2100:0"},
        {"2001:db8:122:344::/96", "2001:db8:122:344::c000:221"},
        {"64:ff9b::/96", "64:ff9b::c000:221"},
    };
    const kavlo::TIPv4Address ipv4 = kavlo::TextToIPv4("192.0.2.33");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const kavlo::TIPv6Prefix prefix = kavlo::ReadIPv6Prefix(c.prefix).value;
        const auto embedded = kavlo::IPv4toIPv6NAT64(ipv4, prefix);
        // The optional is dereferenced below, so the test has to stop here if it is empty.
        ASSERT_TRUE(embedded);
        EXPECT_EQ(kavlo::IPv6ToRfc5952Text(*embedded), c.embedded);
        EXPECT_EQ(kavlo::NAT64EmbeddedIPv4(*embedded, prefix), ipv4);
    }
}

TEST(IPv6Decode, NAT64Refusals)
{
    const kavlo::TIPv4Address ipv4 = kavlo::TextToIPv4("192.0.2.33");
    // The length 44 is not one of the six that RFC 6052 defines (32, 40, 48, 56, 64, 96), so both
    // directions return nothing.
    const kavlo::TIPv6Prefix odd = kavlo::ReadIPv6Prefix("2001:db8::/44").value;
    EXPECT_FALSE(kavlo::IPv4toIPv6NAT64(ipv4, odd));
    EXPECT_FALSE(kavlo::NAT64EmbeddedIPv4(TextToIPv6("2001:db8::"), odd));
    const kavlo::TIPv6Prefix slash64 = kavlo::ReadIPv6Prefix("2001:db8:122:344::/64").value;
    EXPECT_FALSE(kavlo::NAT64EmbeddedIPv4(TextToIPv6("2001:db8:122:344:1c0:2:2100:0"), slash64)); // u-octet set
    EXPECT_FALSE(kavlo::NAT64EmbeddedIPv4(TextToIPv6("2001:db8:122:345:c0:2:2100:0"), slash64)); // other prefix
    EXPECT_EQ(Decoded("2001:db8:122:344:c0:2:2100:0", slash64), "nat64=192.0.2.33");
    // RFC 6052 keeps bits 64 to 71 zero at every length, a /96's own prefix included.
    const kavlo::TIPv6Prefix uSet96 = kavlo::ReadIPv6Prefix("2001:db8:0:0:100::/96").value;
    EXPECT_FALSE(kavlo::IPv4toIPv6NAT64(ipv4, uSet96));
    EXPECT_FALSE(kavlo::NAT64EmbeddedIPv4(TextToIPv6("2001:db8:0:0:100::c000:221"), uSet96));
    const kavlo::TIPv6Prefix uClear96 = kavlo::ReadIPv6Prefix("2001:db8:0:0:1::/96").value;
    EXPECT_TRUE(kavlo::IPv4toIPv6NAT64(ipv4, uClear96));
}

} // namespace
