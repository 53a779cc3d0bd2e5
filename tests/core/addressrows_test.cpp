/*
 * Checks the result rows built from address analyses, where each row pairs a value for machines
 * with a text for people. Addresses are parsed, analysed and turned into rows, and the tests
 * compare key, value and text, or the texts alone. The notation chosen changes the texts but not
 * the values, which stay dotted for IPv4 and RFC 5952 for IPv6. Missing input still gives the full
 * set of rows, without values, so a display keeps its shape. Several tests pick rows by position,
 * so the order of the rows matters here.
 */
#include "core/analysis/ipv4analysisrows.h"
#include "core/analysis/ipv4rangerows.h"
#include "core/analysis/ipv4toipv6formsrows.h"
#include "core/analysis/ipv6analysisrows.h"
#include "core/analysis/rowtexts.h"
#include "core/net/ipv4notation.h"
#include "core/net/ipv6notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kavlo;

namespace {

// The parts of a row that are compared; the caption is left out. Equality covers the type held in
// value too, so a signed 0 differs from an unsigned 0. The printer shows key and text, so a
// difference in value alone does not appear in its output.
struct ShownRow {
    std::string key;
    TRowValue value;
    std::string text;
    friend bool operator==(const ShownRow&, const ShownRow&) = default;
    friend void PrintTo(const ShownRow& row, std::ostream* out) { *out << row.key << " \"" << row.text << "\""; }
};

std::vector<ShownRow> Shown(const TResultRows& rows)
{
    std::vector<ShownRow> shown;
    for (const TResultRow& row : rows)
        shown.push_back({std::string(row.key), row.value, row.text});
    return shown;
}

// The result is dereferenced without a check, so the text must be a valid address.
TIPv4Address IPv4(const char* text)
{
    return *ReadIPv4(text);
}

TIPv6Address IPv6(const char* text)
{
    return *ReadIPv6(text);
}

const std::string kInvalid = "< invalid input >";

} // namespace

TEST(IPv4AnalysisRows, ShownInTheNotationKeptAsDottedText)
{
    const TResultRows rows = IPv4AnalysisRows(AnalyzeIPv4(IPv4("10.0.0.0"), IPv4("255.255.255.254")), ntHEX);
    EXPECT_EQ(Shown(rows),
        (std::vector<ShownRow>{
            {"result", "Private address / Class: A", "Private address / Class: A"},
            {"address", "10.0.0.0", "0A.00.00.00"},
            {"mask", "255.255.255.254", "FF.FF.FF.FE"},
            {"network", "10.0.0.0", "0A.00.00.00"},
            {"broadcast", "10.0.0.1", "0A.00.00.01"},
            // A /31 has no hosts of its own; it names its kind.
            {"hosts", std::int64_t{0}, "Point to Point"},
            {"subnets_30", std::int64_t{0}, "0"},
            {"first_host", {}, "-"},
            {"last_host", {}, "-"},
            // The network in CIDR form is dotted whatever the notation.
            {"cidr", "10.0.0.0/31", "10.0.0.0/31"},
            {"wildcard", "0.0.0.1", "0.0.0.1"},
            {"addresses", std::uint64_t{2}, "2"},
            {"reverse_zones", TReverseZoneList{TIPv4Prefix{IPv4("10.0.0.0"), 31}}, "0.0.0.10.in-addr.arpa (+1)"},
        }));
    // The rows for hosts and for subnets_30 share one caption, so a row has to be told apart by
    // its key, not its caption.
    EXPECT_EQ(rows[5].caption.id, "tfkvipv4analyzer.lbohn.caption");
    EXPECT_EQ(rows[6].caption.id, rows[5].caption.id);
}

TEST(IPv4AnalysisRows, WithoutAnAnalysisEveryOutputIsInvalidAndTheBlockEmpty)
{
    const TResultRows rows = IPv4AnalysisRows(std::nullopt, ntIP);
    ASSERT_EQ(rows.size(), 13u);
    // The first row, the address block, stays blank, so the loop for the invalid text starts at 1.
    EXPECT_EQ(rows[0].text, "");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, kInvalid) << rows[i].key;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(rows[i].value)) << rows[i].key;
    }
}

// The rows the command line answers too, dotted and decimal in any notation:
// a range of reverse zones shows its first and how many follow.
TEST(IPv4AnalysisRows, CidrWildcardAddressesAndReverseZones)
{
    // Reverse zones are cut at whole octets. A /23 spans two /24 zones, so one follows the first;
    // a /17 spans 2^(24 - 17) = 128, so 127 follow. A /32 has the zone of its single address, and
    // a /0 is the root in-addr.arpa itself.
    const struct {
        const char* address;
        const char* mask;
        int notation;
        std::vector<std::string> texts;
    } cases[] = {
        {"192.168.1.10", "255.255.255.0", ntIP, {"192.168.1.0/24", "0.0.0.255", "256", "1.168.192.in-addr.arpa"}},
        {"192.168.1.10", "255.255.254.0", ntIP, {"192.168.0.0/23", "0.0.1.255", "512", "0.168.192.in-addr.arpa (+1)"}},
        {"255.255.255.255", "255.255.128.0", ntDEC,
            {"255.255.128.0/17", "0.0.127.255", "32768", "128.255.255.in-addr.arpa (+127)"}},
        {"10.1.2.3", "255.255.255.255", ntHEX, {"10.1.2.3/32", "0.0.0.0", "1", "3.2.1.10.in-addr.arpa"}},
        {"0.0.0.0", "0.0.0.0", ntBIN, {"0.0.0.0/0", "255.255.255.255", "4294967296", "in-addr.arpa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.mask + " in " + std::to_string(c.notation));
        const TResultRows rows = IPv4AnalysisRows(AnalyzeIPv4(IPv4(c.address), IPv4(c.mask)), c.notation);
        ASSERT_EQ(rows.size(), 13u);
        std::vector<std::string> texts;
        // The rows from 9 on are cidr, wildcard, addresses and reverse_zones, in the order of the
        // expected texts.
        for (std::size_t i = 9; i < rows.size(); ++i)
            texts.push_back(rows[i].text);
        EXPECT_EQ(texts, c.texts);
    }
}

// A /0's 2^32 addresses need a 33rd bit in binary, as the command line writes them.
TEST(IPv4AddressCountText, SlashZeroInEveryNotation)
{
    EXPECT_EQ(IPv4AddressCountText(std::uint64_t{1} << 32, ntDEC), "4294967296");
    EXPECT_EQ(IPv4AddressCountText(std::uint64_t{1} << 32, ntHEX), "100000000");
    EXPECT_EQ(IPv4AddressCountText(std::uint64_t{1} << 32, ntBIN), "1 00000000 00000000 00000000 00000000");
    // Smaller counts are padded to 32 bits in groups of eight, so a 33rd digit appears only when
    // it is needed.
    EXPECT_EQ(IPv4AddressCountText(256, ntBIN), "00000000 00000000 00000001 00000000");
}

TEST(IPv6AnalysisRows, ShownInTheNotationKeptAsRfc5952Text)
{
    // A /32 leaves 96 bits, so it has 2^96 addresses and 2^(64 - 32) = 4294967296 networks of /64.
    // The compressed notation writes capitals in the text, while the value stays in lower case.
    const TIPv6Analysis analysis = AnalyzeIPv6(IPv6("2001:DB8::1"), 32);
    EXPECT_EQ(Shown(IPv6AnalysisRows(analysis, ntCompressed)),
        (std::vector<ShownRow>{{"block", "Documentation", "Documentation"}, {"network", "2001:db8::", "2001:DB8::"},
            {"last", "2001:db8:ffff:ffff:ffff:ffff:ffff:ffff", "2001:DB8:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
            {"addresses", TDecimalCount{"79228162514264337593543950336"}, "79228162514264337593543950336"},
            {"subnets_64", TDecimalCount{"4294967296"}, "4294967296"},
            {"reverse_zones", TReverseZoneList{TIPv6Prefix{IPv6("2001:db8::"), 32}}, "8.b.d.0.1.0.0.2.ip6.arpa"},
            {"embedded", {}, "none"}}));
    EXPECT_EQ(IPv6AnalysisRows(analysis, ntExpanded)[1].text, "2001:0DB8:0000:0000:0000:0000:0000:0000");
    EXPECT_EQ(Shown(IPv6AnalysisRows(std::nullopt, ntCompressed)),
        (std::vector<ShownRow>{{"block", {}, ""}, {"network", {}, kInvalid}, {"last", {}, kInvalid},
            {"addresses", {}, kInvalid}, {"subnets_64", {}, kInvalid}, {"reverse_zones", {}, kInvalid},
            {"embedded", {}, kInvalid}}));
}

// The counts, the zones (a blank between two) and what an embedded address
// holds, each scheme's as the decode command writes it ("; " between two).
TEST(IPv6AnalysisRows, CountsZonesAndWhatTheAddressCarries)
{
    const struct {
        const char* address;
        std::uint8_t length;
        std::vector<std::string> texts;
    } cases[] = {
        {"2001:0:4136:e378:8000:63bf:3fff:fdd2", 128,
            {"1", "-", "2.d.d.f.f.f.f.3.f.b.3.6.0.0.0.8.8.7.3.e.6.3.1.4.0.0.0.0.1.0.0.2.ip6.arpa",
                "Teredo: Server 65.54.227.120, Client 192.0.2.45, Port 40000, Flags 0x8000"}},
        {"::ffff:192.0.2.1", 96,
            {"4294967296", "-", "f.f.f.f.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.ip6.arpa", "Mapped: 192.0.2.1"}},
        {"64:ff9b::192.0.2.1", 127,
            {"2", "-",
                "0.0.2.0.0.0.0.c.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.b.9.f.f.4.6.0.0.ip6.arpa "
                "1.0.2.0.0.0.0.c.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.b.9.f.f.4.6.0.0.ip6.arpa",
                "NAT64: 192.0.2.1"}},
        {"fe80::21a:2bff:fe3c:4d5e", 64,
            {"18446744073709551616", "1", "0.0.0.0.0.0.0.0.0.0.0.0.0.8.e.f.ip6.arpa",
                "MAC address: 00:1a:2b:3c:4d:5e"}},
        {"::", 0, {"340282366920938463463374607431768211456", "18446744073709551616", "ip6.arpa", "none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const TResultRows rows = IPv6AnalysisRows(AnalyzeIPv6(IPv6(c.address), c.length), ntCompressed);
        ASSERT_EQ(rows.size(), 7u);
        std::vector<std::string> texts;
        // Skips block, network and last, and compares the four rows from addresses to embedded.
        for (std::size_t i = 3; i < rows.size(); ++i)
            texts.push_back(rows[i].text);
        EXPECT_EQ(texts, c.texts);
    }
}

// Machines read the list of blocks as a list; a range the wrong way round has none.
TEST(IPv4RangeRows, CoveringBlockAndTheExactBlocks)
{
    EXPECT_EQ(Shown(IPv4RangeRows(IPv4("192.168.0.0"), IPv4("192.168.2.255"))),
        (std::vector<ShownRow>{{"block", "192.168.0.0/22", "192.168.0.0/22"},
            {"cidr_list", std::vector<std::string>{"192.168.0.0/23", "192.168.2.0/24"},
                "192.168.0.0/23 192.168.2.0/24"}}));
    EXPECT_EQ(Shown(IPv4RangeRows(IPv4("192.168.0.1"), IPv4("192.168.0.0"))),
        (std::vector<ShownRow>{{"block", {}, kInvalid}, {"cidr_list", {}, kInvalid}}));
    EXPECT_EQ(Shown(IPv4RangeRows(std::nullopt, IPv4("192.168.0.0"))),
        (std::vector<ShownRow>{{"block", {}, kInvalid}, {"cidr_list", {}, kInvalid}}));
}

TEST(IPv4ToIPv6FormsRows, InTheNotationForPeopleRfc5952ForMachines)
{
    const TIPv6Address nat64 = IPv6("64:ff9b::192.0.2.1");
    // The NAT64 address is passed in ready made, apart from the other forms, so it shows even
    // where Teredo is invalid for want of a server.
    const TResultRows withoutServer =
        IPv4ToIPv6FormsRows(IPv4ToIPv6Forms(IPv4("192.0.2.1"), std::nullopt, 40000), nat64, ntExpanded);
    EXPECT_EQ(Shown(withoutServer), (std::vector<ShownRow>{
                                        {"ipv4_compatible", "::c000:201", "0000:0000:0000:0000:0000:0000:C000:0201"},
                                        {"ipv4_mapped", "::ffff:c000:201", "0000:0000:0000:0000:0000:FFFF:C000:0201"},
                                        {"siit", "::ffff:0:c000:201", "0000:0000:0000:0000:FFFF:0000:C000:0201"},
                                        {"sixtofour", "2002:c000:201::", "2002:C000:0201:0000:0000:0000:0000:0000"},
                                        {"sixoverfour", "fe80::c000:201", "FE80:0000:0000:0000:0000:0000:C000:0201"},
                                        // Teredo needs both a server and a port.
                                        {"teredo", {}, kInvalid},
                                        {"nat64", "64:ff9b::c000:201", "0064:FF9B:0000:0000:0000:0000:C000:0201"},
                                    }));
    const TResultRows canonical =
        IPv4ToIPv6FormsRows(IPv4ToIPv6Forms(IPv4("192.0.2.1"), IPv4("203.0.113.1"), 40000), std::nullopt, ntRfc5952);
    std::vector<std::string> texts;
    for (const TResultRow& row : canonical)
        texts.push_back(row.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"::c000:201", "::ffff:c000:201", "::ffff:0:c000:201",
                         "2002:c000:201::", "fe80::c000:201", "2001:0:cb00:7101:8000:63bf:3fff:fdfe", kInvalid}));
    // Without the IPv4 forms each row is invalid, the NAT64 row too, although its address is
    // given.
    for (const TResultRow& row : IPv4ToIPv6FormsRows(std::nullopt, nat64, ntExpanded))
        EXPECT_EQ(row.text, kInvalid) << row.key;
}
