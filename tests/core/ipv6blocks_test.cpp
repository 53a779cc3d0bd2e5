/*
 * Checks the prefix arithmetic on addresses and the classification built on such networks. Start
 * and end of a network come from clearing or setting the bits after the prefix, and bits are
 * counted from 1 at the top. A network then gets the type of a block that contains all of it, or
 * unicast when none does. Block names go through the installed translations, which are global
 * state, so the test that changes them has to put them back.
 */
#include "core/analysis/blockmessages.h"
#include "core/net/ipv6blocks.h"
#include "core/net/ipv6notation.h"

#include <gtest/gtest.h>

namespace {

using kavlo::TIPv6Address;

TEST(IPv6Network, StartAndEndAtEveryKindOfCut)
{
    // The cuts fall on group borders, on byte borders and inside a byte. For ff02::1/7 the first
    // byte 1111 1111 keeps seven bits, so the network runs from FE to FF. For 2001:2::1/47 one bit
    // of the third group is free, which gives 0 to 1 there. With /125 three bits are free, so
    // ::ffff starts at FFF8. Lengths above 128, up to the 255 an eight-bit value can hold, leave
    // the address as it is.
    const struct {
        const char* address;
        int prefixLength;
        const char* start;
        const char* end;
    } cases[] = {
        {"::1", 128, "::1", "::1"},
        {"::1", 127, "::", "::1"},
        {"::1", 0, "::", "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"fe80::1", 64, "FE80::", "FE80::FFFF:FFFF:FFFF:FFFF"},
        {"fe80::1", 9, "FE80::", "FEFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"}, // inside a byte
        {"2001:db8:abcd:1234::1", 36, "2001:DB8:A000::", "2001:DB8:AFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"ff02::1", 7, "FE00::", "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"2001:2::1", 47, "2001:2::", "2001:2:1:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", 1, "8000::", "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", 127, "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFE",
            "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"::ffff", 125, "::FFF8", "::FFFF"},
        {"2001:db8::1", 200, "2001:DB8::1", "2001:DB8::1"},
        {"2001:db8::1", 255, "2001:DB8::1", "2001:DB8::1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + "/" + std::to_string(c.prefixLength));
        const TIPv6Address address = kavlo::TextToIPv6(c.address);
        // The table holds int because std::uint8_t is the narrower type the functions take; all
        // the lengths in it fit.
        const auto prefixLength = static_cast<std::uint8_t>(c.prefixLength);
        EXPECT_EQ(kavlo::IPv6ToCompressedText(kavlo::IPv6NetworkStart(address, prefixLength)), c.start);
        EXPECT_EQ(kavlo::IPv6ToCompressedText(kavlo::IPv6NetworkEnd(address, prefixLength)), c.end);
    }
}

TEST(IPv6Network, SetBitCountsFromTheTop)
{
    TIPv6Address address;
    // Bit 1 is the top bit of the first group (8000), bit 16 its lowest (0001) and bit 128 the
    // last bit of the address. Positions 0 and 129 lie outside and must change nothing, so the
    // text is 8001::1. This relies on a new address starting as all zeros.
    kavlo::IPv6SetBit(address, 1, true);
    kavlo::IPv6SetBit(address, 16, true);
    kavlo::IPv6SetBit(address, 128, true);
    kavlo::IPv6SetBit(address, 0, true);
    kavlo::IPv6SetBit(address, 129, true);
    EXPECT_EQ(kavlo::IPv6ToCompressedText(address), "8001::1");
    // Clearing must touch the one bit and leave its neighbours: 8001 becomes 8000.
    kavlo::IPv6SetBit(address, 16, false);
    EXPECT_EQ(kavlo::IPv6ToCompressedText(address), "8000::1");
}

TEST(IPv6Blocks, FirstBlockThatHoldsTheWholeNetwork)
{
    // A block matches when its own prefix is no longer than the network's and the leading bits
    // agree. Many rows sit on both sides of a border: febf shares its top ten bits with fe80, fec0
    // does not; 2001:2::/48 matches but /47 is wider than the block. ORCHID covers second groups
    // 10 to 1f and 20 to 2f, so 2f is in and 30 is out. For 3fff::/20 the second group may go up
    // to 0fff, so 1000 falls outside. Unicast is the answer when nothing matches, as with any /0.
    const struct {
        const char* address;
        int prefixLength;
        kavlo::TIPv6BlockType type;
    } cases[] = {
        {"::1", 128, kavlo::ip6btLoopback}, // loopback lies inside IPv4-compatible and wins
        {"::1", 127, kavlo::ip6btIPv4Compatible},
        {"::1", 96, kavlo::ip6btIPv4Compatible},
        {"::1", 95, kavlo::ip6btUnicast},
        {"fe80::1", 64, kavlo::ip6btLinkLocal},
        {"fe80::1", 10, kavlo::ip6btLinkLocal},
        {"fe80::1", 9, kavlo::ip6btUnicast},
        {"febf:ffff::1", 64, kavlo::ip6btLinkLocal},
        {"fec0::1", 64, kavlo::ip6btUnicast},
        {"fd12:3456::1", 48, kavlo::ip6btUniqueLocal},
        {"::1.2.3.4", 96, kavlo::ip6btIPv4Compatible},
        {"::ffff:1.2.3.4", 128, kavlo::ip6btIPv4Mapped},
        {"::ffff:0:1.2.3.4", 128, kavlo::ip6btSIIT},
        {"2002:c000:204::1", 48, kavlo::ip6bt6to4},
        {"2001:1f::1", 64, kavlo::ip6btORCHID},
        {"2001:2::1", 47, kavlo::ip6btUnicast},
        {"2001:2::1", 48, kavlo::ip6btBMWG},
        {"2001:0:ffff::1", 64, kavlo::ip6btTeredo},
        {"2001:db8::1", 16, kavlo::ip6btUnicast},
        {"2001:db8::1", 64, kavlo::ip6btDocumentation},
        {"2001:db8::1", 200, kavlo::ip6btDocumentation},
        {"ff02::1", 128, kavlo::ip6btMulticast},
        {"ff02::1", 7, kavlo::ip6btUnicast},
        {"2a00::1", 64, kavlo::ip6btUnicast},
        {"fe80::1", 0, kavlo::ip6btUnicast},
        {"::", 128, kavlo::ip6btUnspecified},
        {"::", 127, kavlo::ip6btIPv4Compatible},
        {"::1", 128, kavlo::ip6btLoopback},
        {"64:ff9b::c000:201", 128, kavlo::ip6btNAT64},
        {"64:ff9b::", 95, kavlo::ip6btUnicast},
        {"64:ff9b:1::1", 48, kavlo::ip6btLocalNAT64},
        {"64:ff9b:1::1", 47, kavlo::ip6btUnicast},
        {"100::1", 64, kavlo::ip6btDiscardOnly},
        {"100:0:0:1::", 64, kavlo::ip6btUnicast},
        {"2001:2f::1", 28, kavlo::ip6btORCHID},
        {"2001:30::1", 28, kavlo::ip6btUnicast},
        {"3fff:fff::1", 32, kavlo::ip6btDocumentation},
        {"3fff:1000::", 20, kavlo::ip6btUnicast},
        {"5f00:1::", 32, kavlo::ip6btSegmentRouting},
        {"5f01::", 16, kavlo::ip6btUnicast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + "/" + std::to_string(c.prefixLength));
        EXPECT_EQ(
            kavlo::IPv6BlockType(kavlo::TextToIPv6(c.address), static_cast<std::uint8_t>(c.prefixLength)), c.type);
    }
}

TEST(IPv6Blocks, EveryBlockHasAName)
{
    // These are the program's own names, which hold while no translation is installed. The test
    // below removes its translation again, so the two can run in either order.
    const struct {
        kavlo::TIPv6BlockType type;
        const char* name;
    } cases[] = {
        {kavlo::ip6btUnicast, "Unicast"},
        {kavlo::ip6btLoopback, "Loopback"},
        {kavlo::ip6btLinkLocal, "Link Local"},
        {kavlo::ip6btUniqueLocal, "Unique local addresses"},
        {kavlo::ip6btIPv4Compatible, "IPv4 Compatible"},
        {kavlo::ip6btIPv4Mapped, "IPv4 Mapped"},
        {kavlo::ip6btSIIT, "Stateless IP/ICMP Translation"},
        {kavlo::ip6bt6to4, "6to4"},
        {kavlo::ip6btTeredo, "Teredo tunneling"},
        {kavlo::ip6btORCHID, "Overlay Routable Cryptographic Hash Identifiers"},
        {kavlo::ip6btBMWG, "Benchmarking Methodology Working Group"},
        {kavlo::ip6btDocumentation, "Documentation"},
        {kavlo::ip6btMulticast, "Multicast"},
        {kavlo::ip6btUnspecified, "Unspecified address"},
        {kavlo::ip6btNAT64, "IPv4/IPv6 translation"},
        {kavlo::ip6btLocalNAT64, "Local-use IPv4/IPv6 translation"},
        {kavlo::ip6btDiscardOnly, "Discard-only"},
        {kavlo::ip6btSegmentRouting, "Segment Routing (SRv6) SIDs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kavlo::IPv6BlockTypeName(c.type), c.name);
}

TEST(IPv6Blocks, NameFollowsTheInstalledTranslation)
{
    // The message is fetched once, before the translation is installed. That the same reference
    // later yields the German and then the English text shows that the lookup happens on use and
    // not when the message is fetched.
    const kavlo::Message& mapped = kavlo::IPv6BlockMessage(kavlo::ip6btIPv4Mapped);
    kavlo::InstallTranslations({{"kvstruct.rs_ip6_ipv4_mapped", "IPv4-abgebildet"}});
    EXPECT_EQ(kavlo::IPv6BlockTypeName(kavlo::ip6btIPv4Mapped), "IPv4-abgebildet");
    // A translation may hold what JSON escapes: only the program's own name is copied as it is.
    EXPECT_EQ(kavlo::BlockNameText(mapped), (kavlo::TStaticText{"IPv4-abgebildet", false}));
    // An empty set drops the translation again. The checks above are EXPECT and not ASSERT, so
    // this line is reached even when one of them fails, and other tests do not inherit the German
    // name.
    kavlo::InstallTranslations({});
    EXPECT_EQ(kavlo::IPv6BlockTypeName(kavlo::ip6btIPv4Mapped), "IPv4 Mapped");
    EXPECT_EQ(kavlo::BlockNameText(mapped), (kavlo::TStaticText{"IPv4 Mapped", true}));
}

} // namespace
