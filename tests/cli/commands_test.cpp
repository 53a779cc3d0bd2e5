// The commands other than ipv4, through the executable.
#include "tests/cli/clirun.h"
#include "tests/cli/jsonanswer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <utility>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

std::vector<json> JsonLines(const CliRun& run)
{
    std::vector<json> answers;
    for (const std::string& line : Lines(run.out))
        answers.push_back(json::parse(line));
    return answers;
}

TEST(IPv6Command, AnswersWithExactCountsAndRfc5952Text)
{
    const ordered_json network = OnlyAnswer({"--json", "ipv6", "2001:DB8:0:0:1:0:0:1/48"});
    EXPECT_EQ(Keys(network),
        (std::vector<std::string>{"input", "address", "zone", "prefix_length", "network", "last", "exploded",
            "addresses", "subnets_64", "block_id", "block", "reverse_zones", "solicited_node"}));
    EXPECT_EQ(network["address"], "2001:db8::1:0:0:1");
    EXPECT_EQ(network["network"], "2001:db8::");
    EXPECT_EQ(network["last"], "2001:db8:0:ffff:ffff:ffff:ffff:ffff");
    EXPECT_EQ(network["exploded"], "2001:0db8:0000:0000:0000:0000:0000:0000");
    EXPECT_EQ(network["addresses"], "1208925819614629174706176");
    EXPECT_EQ(network["subnets_64"], "65536");
    EXPECT_EQ(network["block_id"], "kvstruct.rs_ip6_documentation");
    EXPECT_EQ(network["reverse_zones"], json({"0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"}));
    // The address's last 24 bits; a multicast address joins no such group.
    EXPECT_EQ(network["solicited_node"], "ff02::1:ff00:1");
    EXPECT_EQ(OnlyAnswer({"--json", "ipv6", "fe80::21a:2bff:fe3c:4d5e"})["solicited_node"], "ff02::1:ff3c:4d5e");
    EXPECT_EQ(OnlyAnswer({"--json", "ipv6", "ff02::1:ff00:1"})["solicited_node"], nullptr);

    const ordered_json everything = OnlyAnswer({"--json", "ipv6", "::/0"});
    EXPECT_EQ(everything["addresses"], "340282366920938463463374607431768211456");
    EXPECT_EQ(everything["subnets_64"], "18446744073709551616");
    EXPECT_EQ(everything["reverse_zones"], json({"ip6.arpa"}));

    // A mapped address stays in hexadecimal groups; a long prefix has no /64 count.
    const ordered_json mapped = OnlyAnswer({"--json", "ipv6", "::ffff:192.0.2.1/126"});
    EXPECT_EQ(mapped["address"], "::ffff:c000:201");
    EXPECT_EQ(mapped["subnets_64"], nullptr);
    EXPECT_EQ(mapped["block_id"], "kvstruct.rs_ip6_ipv4_mapped");
    EXPECT_EQ(mapped["reverse_zones"].size(), 4u);
}

TEST(IPv6Command, WritesThePageNotationsOnRequest)
{
    const CliRun run = RunCli({"ipv6", "--notation", "expanded", "2001:db8::1/64"});
    EXPECT_NE(run.out.find("Network start:           2001:0DB8:0000:0000:0000:0000:0000:0000"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Solicited-node address:  FF02:0000:0000:0000:0000:0001:FF00:0001"), std::string::npos)
        << run.out;
    EXPECT_NE(RunCli({"ipv6", "--notation", "alternative", "2001:db8::1"}).out.find("2001:DB8:0:0:0:0:0:1"),
        std::string::npos);
    EXPECT_EQ(RunCli({"ipv6", "2001:db8::1/129"}).status, 1);
    EXPECT_EQ(RunCli({"ipv6", "2001:db8:::1"}).status, 1);
}

TEST(FormsCommand, GivesTheConverterFormsAndNat64)
{
    const ordered_json forms = OnlyAnswer({"--json", "forms", "192.0.2.45", "--server", "65.54.227.120", "--port",
        "40000", "--nat64-prefix", "2001:db8::/32"});
    EXPECT_EQ(Keys(forms), (std::vector<std::string>{"input", "ipv4_compatible", "ipv4_mapped", "siit", "sixtofour",
                               "sixoverfour", "teredo", "nat64"}));
    EXPECT_EQ(forms["ipv4_compatible"], "::c000:22d");
    EXPECT_EQ(forms["ipv4_mapped"], "::ffff:c000:22d");
    EXPECT_EQ(forms["siit"], "::ffff:0:c000:22d");
    EXPECT_EQ(forms["sixtofour"], "2002:c000:22d::");
    EXPECT_EQ(forms["sixoverfour"], "fe80::c000:22d");
    EXPECT_EQ(forms["teredo"], "2001:0:4136:e378:8000:63bf:3fff:fdd2");
    EXPECT_EQ(forms["nat64"], "2001:db8:c000:22d::");
    EXPECT_EQ(OnlyAnswer({"--json", "forms", "192.0.2.1"})["teredo"], nullptr);
    // As decode reads them: ::1 and :: are the loopback and unspecified
    // addresses, not the compatible forms of 0.0.0.1 and 0.0.0.0.
    for (const char* host : {"0.0.0.1", "0.0.0.0"})
        EXPECT_EQ(OnlyAnswer({"--json", "forms", host})["ipv4_compatible"], nullptr) << host;
    EXPECT_EQ(OnlyAnswer({"--json", "forms", "0.0.0.2"})["ipv4_compatible"], "::2");
    EXPECT_EQ(OnlyAnswer({"--json", "forms", "192.0.2.1"})["nat64"], "64:ff9b::c000:201");
}

TEST(FormsCommand, RefusesBadOptionsAsUsageErrors)
{
    EXPECT_EQ(RunCli({"forms", "192.0.2.1", "--nat64-prefix", "2001:db8::/33"}).status, 2);
    EXPECT_EQ(RunCli({"forms", "192.0.2.1", "--server", "65.54.227.120"}).status, 2);
    EXPECT_EQ(RunCli({"forms", "192.0.2.1", "--server", "65.54.227.120", "--port", "65536"}).status, 2);
    EXPECT_EQ(RunCli({"forms", "192.0.2.1/24"}).status, 1);
}

struct DecodeCase {
    const char* address;
    const char* key;
    json value;
};

class DecodeCommand : public testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeCommand, FindsTheEmbeddedAddress)
{
    const ordered_json answer = OnlyAnswer({"--json", "decode", GetParam().address});
    EXPECT_EQ(Keys(answer),
        (std::vector<std::string>{"input", "address", "ipv4_mapped", "ipv4_compatible", "siit", "sixtofour",
            "teredo_server", "teredo_client", "teredo_port", "teredo_flags", "nat64", "isatap", "mac"}));
    EXPECT_EQ(json(answer[GetParam().key]), GetParam().value) << answer.dump();
}

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.address;
}

INSTANTIATE_TEST_SUITE_P(Forms, DecodeCommand,
    testing::Values(DecodeCase{"::ffff:c000:201", "ipv4_mapped", "192.0.2.1"},
        DecodeCase{"::192.0.2.1", "ipv4_compatible", "192.0.2.1"}, DecodeCase{"::ffff:0:c000:201", "siit", "192.0.2.1"},
        DecodeCase{"2002:c000:201::1", "sixtofour", "192.0.2.1"},
        DecodeCase{"2001:0:4136:e378:8000:63bf:3fff:fdd2", "teredo_server", "65.54.227.120"},
        DecodeCase{"2001:0:4136:e378:8000:63bf:3fff:fdd2", "teredo_client", "192.0.2.45"},
        DecodeCase{"2001:0:4136:e378:8000:63bf:3fff:fdd2", "teredo_port", 40000},
        DecodeCase{"2001:0:4136:e378:8000:63bf:3fff:fdd2", "teredo_flags", 32768},
        DecodeCase{"2001:db8::1", "teredo_server", nullptr}, DecodeCase{"64:ff9b::c000:201", "nat64", "192.0.2.1"},
        DecodeCase{"fe80::5efe:c000:201", "isatap", "192.0.2.1"},
        DecodeCase{"fe80::21a:2bff:fe3c:4d5e", "mac", "00:1a:2b:3c:4d:5e"},
        DecodeCase{"2001:db8::1", "ipv4_mapped", nullptr}));

TEST(DecodeCommand, UsesTheGivenNat64PrefixAndRefusesANetwork)
{
    EXPECT_EQ(OnlyAnswer({"--json", "decode", "--nat64-prefix", "2001:db8::/32", "2001:db8:c000:201::"})["nat64"],
        "192.0.2.1");
    EXPECT_EQ(RunCli({"decode", "2001:db8::/32"}).status, 1);
    const CliRun text = RunCli({"decode", "::ffff:192.0.2.1"});
    EXPECT_NE(text.out.find("Mapped:      192.0.2.1"), std::string::npos) << text.out;
}

TEST(SplitCommand, StreamsTheSubnetsAfterTheirCount)
{
    EXPECT_EQ(
        RunCli({"split", "10.0.0.0/22", "24"}).out, "Count: 4\n10.0.0.0/24\n10.0.1.0/24\n10.0.2.0/24\n10.0.3.0/24\n");
    EXPECT_EQ(RunCli({"split", "--limit", "2", "2001:db8::/32", "64"}).out,
        "Count: 4294967296\n2001:db8::/64\n2001:db8:0:1::/64\n");
    const auto answers = JsonLines(RunCli({"--json", "split", "10.1.2.3/30", "31"}));
    EXPECT_EQ(answers, (std::vector<json>{{{"input", "10.1.2.3/30 31"}, {"prefix", "10.1.2.0/31"}},
                           {{"input", "10.1.2.3/30 31"}, {"prefix", "10.1.2.2/31"}}}));
    EXPECT_EQ(RunCli({"split", "10.0.0.0/24", "23"}).status, 1);
    EXPECT_EQ(RunCli({"split", "10.0.0.0/24", "33"}).status, 1);
    EXPECT_EQ(RunCli({"split", "10.0.0.0/24"}).status, 2);
}

// The usable hosts of a network as the host count has them, or every
// address of a range typed in any of its forms and either order.
TEST(HostsCommand, ListsEveryUsableAddress)
{
    struct HostsCase {
        std::vector<std::string> arguments;
        const char* out;
    };
    const HostsCase cases[] = {
        {{"192.168.1.0/30"}, "192.168.1.1\n192.168.1.2\n"},
        {{"192.168.1.0/31"}, "192.168.1.0\n192.168.1.1\n"},
        {{"192.168.1.7"}, "192.168.1.7\n"},
        {{"2001:db8::/126"}, "2001:db8::1\n2001:db8::2\n2001:db8::3\n"},
        {{"2001:db8::/127"}, "2001:db8::\n2001:db8::1\n"},
        {{"2001:db8::5"}, "2001:db8::5\n"},
        {{"10.0.0.254", "10.0.1.1"}, "10.0.0.254\n10.0.0.255\n10.0.1.0\n10.0.1.1\n"},
        {{"10.0.0.3-10.0.0.1"}, "10.0.0.1\n10.0.0.2\n10.0.0.3\n"},
        {{"::fffe", "-", "::1:0"}, "::fffe\n::ffff\n::1:0\n"},
        // The ends of the families' spaces.
        {{"255.255.255.254-255.255.255.255"}, "255.255.255.254\n255.255.255.255\n"},
        {{"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe"},
            "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe\nffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff\n"},
        {{"--limit", "2", "0.0.0.0/0"}, "0.0.0.1\n0.0.0.2\n"},
        {{"--limit", "2", "::/0"}, "::1\n::2\n"},
    };
    for (const HostsCase& c : cases) {
        std::vector<std::string> arguments = {"hosts"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments.back();
    }
    EXPECT_EQ(JsonLines(RunCli({"--json", "hosts", "10.0.0.0/30"})),
        (std::vector<json>{
            {{"input", "10.0.0.0/30"}, {"address", "10.0.0.1"}}, {{"input", "10.0.0.0/30"}, {"address", "10.0.0.2"}}}));

    // No network and no range: the families mixed, a length on an end, a
    // fourth word.
    for (const std::vector<std::string>& refused :
        {std::vector<std::string>{"10.0.0.1", "::1"}, {"10.0.0.0/24", "10.0.1.0"}, {"10.0.0.1", "+", "10.0.0.2"},
            {"10.0.0.1", "-", "10.0.0.2", "x"}, {"10.0.0.0/33"}, {"10.0.0.1-"}}) {
        std::vector<std::string> arguments = {"hosts"};
        arguments.insert(arguments.end(), refused.begin(), refused.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 1) << refused[0];
        EXPECT_EQ(run.out, "");
        // The input, then what is wrong with it.
        EXPECT_EQ(run.err.rfind("kavlo-cli: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(": ", 11), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunCli({"hosts"}).status, 2);
}

// A MAC address in the forms people copy, to its modified EUI-64 interface
// identifier (universal/local bit inverted, ff:fe in the middle).
TEST(Eui64Command, MakesTheInterfaceIdentifierAndAddress)
{
    struct Eui64Case {
        std::vector<std::string> arguments;
        const char* interfaceId;
        const char* address;
    };
    const Eui64Case cases[] = {
        {{"00:1a:2b:3c:4d:5e"}, "21a:2bff:fe3c:4d5e", "fe80::21a:2bff:fe3c:4d5e"},
        {{"00-1A-2B-3C-4D-5E"}, "21a:2bff:fe3c:4d5e", "fe80::21a:2bff:fe3c:4d5e"},
        {{"001a.2b3c.4d5e"}, "21a:2bff:fe3c:4d5e", "fe80::21a:2bff:fe3c:4d5e"},
        {{" 001A2B3C4D5E "}, "21a:2bff:fe3c:4d5e", "fe80::21a:2bff:fe3c:4d5e"},
        // A locally administered address loses the bit.
        {{"02:00:00:00:00:01"}, "0:ff:fe00:1", "fe80::ff:fe00:1"},
        {{"ff:ff:ff:ff:ff:ff"}, "fdff:ffff:feff:ffff", "fe80::fdff:ffff:feff:ffff"},
        {{"--prefix", "2001:db8:1:2::/64", "00:1a:2b:3c:4d:5e"}, "21a:2bff:fe3c:4d5e",
            "2001:db8:1:2:21a:2bff:fe3c:4d5e"},
        // Host bits of the prefix are cleared, a shorter prefix is room enough.
        {{"--prefix", "2001:db8::99/48", "00:1a:2b:3c:4d:5e"}, "21a:2bff:fe3c:4d5e", "2001:db8::21a:2bff:fe3c:4d5e"},
    };
    for (const Eui64Case& c : cases) {
        std::vector<std::string> arguments = {"--json", "eui64"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ordered_json answer = OnlyAnswer(arguments);
        EXPECT_EQ(Keys(answer), (std::vector<std::string>{"input", "mac", "interface_id", "prefix", "address"}));
        EXPECT_EQ(answer["interface_id"], c.interfaceId) << c.arguments.back();
        EXPECT_EQ(answer["address"], c.address) << c.arguments.back();
    }
    EXPECT_EQ(RunCli({"eui64", "00:1a:2b:3c:4d:5e"}).out, "MAC address:           00:1a:2b:3c:4d:5e\n"
                                                          "Interface identifier:  21a:2bff:fe3c:4d5e\n"
                                                          "Prefix:                fe80::/64\n"
                                                          "IP address:            fe80::21a:2bff:fe3c:4d5e\n");

    for (const char* refused : {"00:1a:2b:3c:4d", "00:1a:2b:3c:4d:5e:6f", "00:1a-2b:3c:4d:5e", "00:1a:2b:3c:4d:5g",
             "001a2b.3c4d5e", "0:1a:2b:3c:4d:5e", "001a.2b3c.4d5e.", ""}) {
        const CliRun run = RunCli({"eui64", refused});
        EXPECT_EQ(run.status, 1) << refused;
        EXPECT_NE(run.err.find("is not a MAC address of six octets"), std::string::npos) << run.err;
    }
    // A prefix with no room for 64 bits is a usage error.
    for (const char* prefix : {"2001:db8::/65", "2001:db8::", "10.0.0.0/8"}) {
        const CliRun run = RunCli({"eui64", "--prefix", prefix, "00:1a:2b:3c:4d:5e"});
        EXPECT_EQ(run.status, 2) << prefix;
        EXPECT_NE(run.err.find("--prefix"), std::string::npos) << run.err;
    }
}

// The kernel's bits are not checked here, the layout is: a /48 under fd00::/8
// whose global ID is its bits 8 to 47, and an aligned private block.
TEST(RandomCommand, DrawsAUniqueLocalOrPrivateBlock)
{
    const ordered_json ula = OnlyAnswer({"--json", "random", "--ula"});
    EXPECT_EQ(Keys(ula), (std::vector<std::string>{"input", "prefix", "global_id"}));
    const std::string prefix = ula["prefix"];
    const std::string id = ula["global_id"];
    ASSERT_EQ(id.size(), 10u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    // fdXX:XXXX:XXXX::/48 with the ID's digits, as RFC 5952 writes them.
    const auto group = [](const std::string& digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : digits.substr(first);
    };
    const std::string second = group(id.substr(2, 4));
    const std::string third = group(id.substr(6, 4));
    const std::string expected =
        "fd" + id.substr(0, 2) + (second == "0" && third == "0" ? "" : ":" + second + (third == "0" ? "" : ":" + third))
        + "::/48";
    EXPECT_EQ(prefix, expected);

    for (const int length : {8, 12, 13, 16, 24, 31, 32}) {
        const ordered_json block = OnlyAnswer({"--json", "random", "--private", std::to_string(length)});
        EXPECT_EQ(block["global_id"], nullptr);
        const std::string text = block["prefix"];
        const std::size_t slash = text.find('/');
        EXPECT_EQ(text.substr(slash), "/" + std::to_string(length)) << text;
        unsigned octets[4] = {};
        ASSERT_EQ(std::sscanf(text.c_str(), "%u.%u.%u.%u", &octets[0], &octets[1], &octets[2], &octets[3]), 4);
        const std::uint32_t address = octets[0] << 24 | octets[1] << 16 | octets[2] << 8 | octets[3];
        const std::uint32_t hostBits = length == 32 ? 0 : (std::uint32_t{1} << (32 - length)) - 1;
        EXPECT_EQ(address & hostBits, 0u) << text;
        const bool inside = (address >> 24) == 10 || (length >= 12 && (address >> 20) == 0xAC1)
                            || (length >= 16 && (address >> 16) == 0xC0A8);
        EXPECT_TRUE(inside) << text;
    }
    EXPECT_EQ(RunCli({"random", "--ula"}).out.rfind("Prefix:     fd", 0), 0u);

    for (const std::vector<std::string>& refused : {std::vector<std::string>{"random"}, {"random", "--private", "7"},
             {"random", "--private", "33"}, {"random", "--private", "x"}, {"random", "--ula", "--private", "24"}}) {
        const CliRun run = RunCli(refused);
        EXPECT_EQ(run.status, 2) << refused.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--"), std::string::npos) << run.err;
    }
}

// --field gives the JSON values bare, tab-separated in the order asked, a
// line an input or an item of a list, "-" where a line has none.
TEST(FieldOption, GivesBareValuesOfTheKeysAsked)
{
    struct FieldCase {
        std::vector<std::string> arguments;
        const char* out;
    };
    const FieldCase cases[] = {
        {{"--field", "network,broadcast,hosts", "ipv4", "10.0.0.1/24"}, "10.0.0.0\t10.0.0.255\t254\n"},
        // After the command as well, and with "=".
        {{"ipv4", "10.0.0.1/24", "--field", "input,prefix_length"}, "10.0.0.1/24\t24\n"},
        {{"--field=mask", "ipv4", "10.0.0.1/8"}, "255.0.0.0\n"},
        {{"--field", "addresses,subnets_64", "ipv6", "2001:db8::/48", "2001:db8::1"},
            "1208925819614629174706176\t65536\n1\t-\n"},
        {{"--field", "prefix", "split", "10.0.0.0/24", "25"}, "10.0.0.0/25\n10.0.0.128/25\n"},
        {{"--field", "prefix", "aggregate", "10.0.0.0/25", "10.0.0.128/25"}, "10.0.0.0/24\n"},
        {{"--field", "classless_zone,reverse_zones", "reverse", "10.0.0.2/31"},
            "2/31.0.0.10.in-addr.arpa\t2.0.0.10.in-addr.arpa 3.0.0.10.in-addr.arpa\n"},
        {{"--field", "address", "hosts", "10.0.0.0/30"}, "10.0.0.1\n10.0.0.2\n"},
        {{"--field", "interface_id", "eui64", "00:1a:2b:3c:4d:5e"}, "21a:2bff:fe3c:4d5e\n"},
        {{"--field", "ipv4_mapped,teredo_port", "decode", "::ffff:192.0.2.1"}, "192.0.2.1\t-\n"},
        {{"--field", "power_mw", "level", "0", "dBm"}, "1\n"},
        {{"--field", "cascade_cn_db", "cascade", "60", "60"}, "56.98970004336019\n"},
        {{"--field", "prefix_length,hosts", "subnets", "10.0.0.0", "10.0.0.3"}, "30\t2\n"},
        {{"--field", "constellation,bits_per_symbol", "bandwidth", "--constellation", "64-QAM", "--width", "8"},
            "64-QAM\t6\n"},
        // The lines of the JSON answer: the rates, then the required-MER table's.
        {{"--field", "constellation,mer_db", "quality", "--constellation", "QPSK", "--mer", "20"},
            "QPSK\t20\nQPSK\t-\n8-PSK\t-\n16-QAM\t-\n32-QAM\t-\n64-QAM\t-\n128-QAM\t-\n256-QAM\t-\n512-QAM\t-\n"
            "1024-QAM\t-\n2048-QAM\t-\n4096-QAM\t-\n"},
    };
    for (const FieldCase& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments[1] << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
    }
    // A batch keeps a line an input, the refused one as in text.
    const CliRun batch = RunCli({"--field", "network", "ipv4"}, "10.0.0.1/8\nbad\n10.9.9.9/16\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "10.0.0.0\n< invalid input >\n10.9.0.0\n");

    // A key the command does not have is a usage error that lists its keys.
    const CliRun unknown = RunCli({"--field", "parent_zone,nosuch", "reverse", "10.0.0.0/8"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("'nosuch' is not a key of reverse; its keys: input parent_zone classless_zone"),
        std::string::npos)
        << unknown.err;
    for (const std::vector<std::string>& refused : {std::vector<std::string>{"--field", "", "ipv4", "10.0.0.1"},
             {"--field", "network,", "ipv4", "10.0.0.1"}, {"--json", "--field", "network", "ipv4", "10.0.0.1"}}) {
        const CliRun run = RunCli(refused);
        EXPECT_EQ(run.status, 2) << refused[1];
        EXPECT_NE(run.err.find("--"), std::string::npos) << run.err;
    }
}

TEST(ListCommands, ALimitOutsideOneTo2To64IsAUsageError)
{
    // "-1" and a number past 2^64 were the largest count, 0 a list cut to nothing.
    for (const char* limit : {"-1", "0", "18446744073709551616", "99999999999999999999", "+2", " 2", ""}) {
        SCOPED_TRACE(std::string("--limit '") + limit + "'");
        for (const std::vector<std::string>& command : {std::vector<std::string>{"split", "10.0.0.0/30", "32"},
                 std::vector<std::string>{"subnets", "10.0.0.0", "10.0.0.255", "--prefix", "26"},
                 std::vector<std::string>{"hosts", "10.0.0.0/24"}}) {
            std::vector<std::string> arguments = command;
            arguments.insert(arguments.end(), {"--limit", limit});
            const CliRun run = RunCli(arguments);
            EXPECT_EQ(run.status, 2) << command[0];
            EXPECT_EQ(run.out, "") << command[0];
            EXPECT_NE(run.err.find("--limit"), std::string::npos) << run.err;
        }
    }
}

TEST(AddressTexts, AreReadStrictly)
{
    // No sign before an octet or a length, and one "/" only.
    const std::vector<std::vector<std::string>> refused = {
        {"ipv4", "+1.0.0.1"},
        {"ipv4", "-0.0.0.1"},
        {"ipv4", "10.0.0.1//24"},
        {"ipv4", "10.0.0.1/-0"},
        {"ipv4", "10.0.0.1", "-0"},
        {"ipv6", "2001:db8::/-0"},
        {"ipv6", "2001:db8::/+64"},
        {"reverse", "10.0.0.0/+8"},
        {"aggregate", "10.0.0.0//8"},
        {"subnets", "+10.0.0.0", "10.0.0.255"},
        {"split", "10.0.0.0/24", "+25"},
    };
    for (const auto& arguments : refused) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 1) << arguments[0] << ' ' << arguments[1];
        EXPECT_EQ(run.err.rfind("kavlo-cli: ", 0), 0u) << run.err;
    }
    EXPECT_EQ(RunCli({"forms", "192.0.2.1", "--server", "+65.54.227.120", "--port", "1"}).status, 2);
}

TEST(DeaggregateCommand, CoversARangeExactly)
{
    EXPECT_EQ(RunCli({"deaggregate", "10.0.0.1", "10.0.0.10"}).out,
        "10.0.0.1/32\n10.0.0.2/31\n10.0.0.4/30\n10.0.0.8/31\n10.0.0.10/32\n");
    EXPECT_EQ(RunCli({"deaggregate", "0.0.0.0", "255.255.255.255"}).out, "0.0.0.0/0\n");
    EXPECT_EQ(RunCli({"deaggregate", "2001:db8::", "2001:db8::2"}).out, "2001:db8::/127\n2001:db8::2/128\n");
    EXPECT_EQ(JsonLines(RunCli({"--json", "deaggregate", "::", "::1"})),
        (std::vector<json>{{{"input", ":: ::1"}, {"prefix", "::/127"}}}));
    // Mixed families and networks are no range.
    EXPECT_EQ(RunCli({"deaggregate", "10.0.0.1", "::1"}).status, 1);
    EXPECT_EQ(RunCli({"deaggregate", "10.0.0.0/24", "10.0.1.0"}).status, 1);
}

TEST(AggregateCommand, MergesBothFamiliesFromArgumentsOrLines)
{
    EXPECT_EQ(
        RunCli({"aggregate", "10.0.1.0/24", "2001:db8:8000::/33", "10.0.0.0/24", "10.0.0.7", "2001:db8::/33"}).out,
        "10.0.0.0/23\n2001:db8::/32\n");
    const CliRun lines = RunCli({"aggregate"}, "192.168.0.0/25\nnot a prefix\n192.168.0.128/25\n10.9.8.7/8\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, "< invalid input >\n10.0.0.0/8\n192.168.0.0/24\n");
    EXPECT_NE(lines.err.find("line 2: not a prefix: not a prefix is not an address"), std::string::npos) << lines.err;
    EXPECT_EQ(JsonLines(RunCli({"--json", "aggregate", "-"}, "::/1\n8000::/1\n"))[0],
        json({{"input", nullptr}, {"prefix", "::/0"}}));
}

// --min-length splits what is shorter, --max-length leaves out longer inputs
// before aggregating and says how many on standard error.
TEST(AggregateCommand, KeepsResultsBetweenTheLengthsAsked)
{
    struct LengthCase {
        std::vector<std::string> arguments;
        const char* out;
        const char* err;
    };
    const LengthCase cases[] = {
        {{"--min-length", "24", "10.0.0.0/23", "10.0.2.0/24", "10.0.3.0/25"},
            "10.0.0.0/24\n10.0.1.0/24\n10.0.2.0/24\n10.0.3.0/25\n", ""},
        {{"--min-length", "48", "2001:db8::/48", "2001:db8:1::/48", "10.0.0.0/31", "10.0.0.2/31"},
            "10.0.0.0/32\n10.0.0.1/32\n10.0.0.2/32\n10.0.0.3/32\n2001:db8::/48\n2001:db8:1::/48\n", ""},
        {{"--min-length", "0", "10.0.0.0/25", "10.0.0.128/25"}, "10.0.0.0/24\n", ""},
        {{"--max-length", "24", "10.0.0.0/24", "10.0.1.0/24", "10.0.2.0/25", "10.9.9.9", "2001:db8::/48"},
            "10.0.0.0/23\n", "kavlo-cli: inputs longer than --max-length left out: 3\n"},
        {{"--max-length", "128", "10.0.0.1", "::1"}, "10.0.0.1/32\n::1/128\n", ""},
        {{"--min-length", "25", "--max-length", "24", "10.0.0.0/24", "10.0.1.0/25"}, "10.0.0.0/25\n10.0.0.128/25\n",
            "kavlo-cli: inputs longer than --max-length left out: 1\n"},
    };
    for (const LengthCase& c : cases) {
        std::vector<std::string> arguments = {"aggregate"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 0) << c.arguments[1];
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
        EXPECT_EQ(run.err, c.err) << c.arguments[1];
    }
    // Left-out lines are valid inputs: only the bad line sets status 1.
    const CliRun lines = RunCli({"aggregate", "--max-length", "16"}, "10.0.0.0/8\nbad\n10.1.0.0/24\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, "< invalid input >\n10.0.0.0/8\n");
    EXPECT_NE(lines.err.find("left out: 1\n"), std::string::npos) << lines.err;
    for (const char* length : {"129", "-1", "x", "/24"})
        for (const char* option : {"--min-length", "--max-length"}) {
            const CliRun run = RunCli({"aggregate", option, length, "10.0.0.0/8"});
            EXPECT_EQ(run.status, 2) << option << ' ' << length;
            EXPECT_NE(run.err.find(option), std::string::npos) << run.err;
        }
}

TEST(ReverseCommand, NamesTheZonesOnBoundaries)
{
    EXPECT_EQ(RunCli({"reverse", "192.168.1.0/24"}).out, "Reverse zones:  1.168.192.in-addr.arpa\n");
    EXPECT_EQ(OnlyAnswer({"--json", "reverse", "192.168.4.0/22"})["reverse_zones"],
        json({"4.168.192.in-addr.arpa", "5.168.192.in-addr.arpa", "6.168.192.in-addr.arpa", "7.168.192.in-addr.arpa"}));
    EXPECT_EQ(OnlyAnswer({"--json", "reverse", "2001:db8::/31"})["reverse_zones"],
        json({"8.b.d.0.1.0.0.2.ip6.arpa", "9.b.d.0.1.0.0.2.ip6.arpa"}));
    EXPECT_EQ(RunCli({"reverse", "192.168.1.0/33"}).status, 1);
}

// A block inside one /24 has its PTR records in that /24's zone and is
// delegated by an RFC 2317 classless zone; --absolute ends every name with
// the root's dot.
TEST(ReverseCommand, NamesTheParentAndClasslessZoneOfSmallBlocks)
{
    struct ZoneCase {
        std::vector<std::string> arguments;
        json parent;
        json classless;
        json firstName;
        std::size_t names;
    };
    const ZoneCase cases[] = {
        {{"192.168.1.128/25"}, "1.168.192.in-addr.arpa", "128/25.1.168.192.in-addr.arpa", "128.1.168.192.in-addr.arpa",
            128},
        {{"192.168.1.77/26"}, "1.168.192.in-addr.arpa", "64/26.1.168.192.in-addr.arpa", "64.1.168.192.in-addr.arpa",
            64},
        {{"10.0.0.6/31"}, "0.0.10.in-addr.arpa", "6/31.0.0.10.in-addr.arpa", "6.0.0.10.in-addr.arpa", 2},
        // One address has its parent zone but no classless delegation.
        {{"192.168.1.10"}, "1.168.192.in-addr.arpa", nullptr, "10.1.168.192.in-addr.arpa", 1},
        // A /24 and shorter, and IPv6, are their own zones.
        {{"192.168.1.0/24"}, nullptr, nullptr, "1.168.192.in-addr.arpa", 1},
        {{"10.0.0.0/23"}, nullptr, nullptr, "0.0.10.in-addr.arpa", 2},
        {{"2001:db8::1"}, nullptr, nullptr, "1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa",
            1},
        {{"--absolute", "192.168.1.128/25"}, "1.168.192.in-addr.arpa.", "128/25.1.168.192.in-addr.arpa.",
            "128.1.168.192.in-addr.arpa.", 128},
        {{"--absolute", "0.0.0.0/0"}, nullptr, nullptr, "in-addr.arpa.", 1},
        {{"--absolute", "::/0"}, nullptr, nullptr, "ip6.arpa.", 1},
    };
    for (const ZoneCase& c : cases) {
        std::vector<std::string> arguments = {"--json", "reverse"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ordered_json answer = OnlyAnswer(arguments);
        EXPECT_EQ(Keys(answer), (std::vector<std::string>{"input", "parent_zone", "classless_zone", "reverse_zones"}));
        EXPECT_EQ(answer["parent_zone"], c.parent) << c.arguments.back();
        EXPECT_EQ(answer["classless_zone"], c.classless) << c.arguments.back();
        EXPECT_EQ(answer["reverse_zones"].size(), c.names) << c.arguments.back();
        EXPECT_EQ(answer["reverse_zones"][0], c.firstName) << c.arguments.back();
    }

    // People read the two zones first, and nothing new where there are none.
    const CliRun text = RunCli({"reverse", "--absolute", "10.0.0.4/30"});
    EXPECT_EQ(text.out, "Parent zone:     0.0.10.in-addr.arpa.\n"
                        "Classless zone:  4/30.0.0.10.in-addr.arpa.\n"
                        "Reverse zones:   4.0.0.10.in-addr.arpa.\n"
                        "                 5.0.0.10.in-addr.arpa.\n"
                        "                 6.0.0.10.in-addr.arpa.\n"
                        "                 7.0.0.10.in-addr.arpa.\n");
    EXPECT_EQ(RunCli({"reverse"}, "10.0.0.0/8\n10.0.0.9\n").out,
        "10.in-addr.arpa\n0.0.10.in-addr.arpa\t-\t9.0.0.10.in-addr.arpa\n");
    EXPECT_NE(RunCli({"--lang", "de", "reverse", "10.0.0.0/25"}).out.find("Übergeordnete Zone:  0.0.10.in-addr.arpa"),
        std::string::npos);
}

TEST(LevelCommand, ConvertsIntoAllTenUnits)
{
    const ordered_json level = OnlyAnswer({"--json", "level", "0", "dBm"});
    EXPECT_EQ(Keys(level),
        (std::vector<std::string>{"input", "impedance_ohm", "power_mw", "power_w", "level_dbm", "level_dbw",
            "voltage_uv", "voltage_mv", "voltage_v", "level_dbuv", "level_dbmv", "level_dbv"}));
    EXPECT_DOUBLE_EQ(level["power_mw"].get<double>(), 1.0);
    EXPECT_DOUBLE_EQ(level["level_dbw"].get<double>(), -30.0);
    EXPECT_NEAR(level["level_dbuv"].get<double>(), 108.750613, 1e-6);
    EXPECT_NEAR(OnlyAnswer({"--json", "level", "60dB\xC2\xB5V", "--impedance", "50"})["level_dbm"].get<double>(),
        -46.9897, 1e-4);
    const CliRun text = RunCli({"level", "-30", "dBm"});
    EXPECT_EQ(Lines(text.out)[0], "mW:    0.001000") << text.out;
    EXPECT_EQ(RunCli({"level", "1", "furlong"}).status, 1);
    EXPECT_EQ(RunCli({"level", "1,5", "mW"}).status, 1);
    EXPECT_EQ(RunCli({"level", "1", "mW", "--impedance", "0"}).status, 2);
}

TEST(LevelCommand, RefusesALevelThatIsNotOneInEveryUnit)
{
    // Negative power or voltage, and overflow in any unit: no "Nan", no
    // partial answer, exit 1 as for any invalid input.
    const std::vector<std::vector<std::string>> refused = {
        {"level", "1e307", "W"},
        {"level", "1e308", "dBmV"},
        {"level", "--", "-5", "mW"},
        {"level", "-1", "mW"},
        {"level", "-2", "uV"},
        {"level", "5000", "dBm"},
        {"level", "6200", "dBuV"},
        {"level", "3300", "dBuV"},
        // Finite in every unit exactly, but not from the handed-over level
        // as displayed, a millionth of a dB nearer the limit: refused in
        // JSON as in text, though JSON writes the exact numbers.
        {"level", "1.7976931e305", "W"},
        {"level", "1.3611562e-161", "V"},
        {"level", "3191.2977682", "dBuV"},
        {"level", "--", "-3157.3218406", "dBmV"},
    };
    for (const auto& arguments : refused) {
        SCOPED_TRACE(arguments[arguments.size() - 2] + " " + arguments.back());
        const CliRun text = RunCli(arguments);
        EXPECT_EQ(text.status, 1);
        EXPECT_EQ(text.out, "");
        EXPECT_NE(text.err.find("has no finite value in every unit"), std::string::npos) << text.err;
        std::vector<std::string> json{"--json"};
        json.insert(json.end(), arguments.begin(), arguments.end());
        const CliRun answer = RunCli(json);
        EXPECT_EQ(answer.status, 1);
        EXPECT_EQ(json::parse(answer.out)["error"], "kvlang.rs_invalid_input") << answer.out;
    }
    // "-0" is zero, without its sign.
    const CliRun zero = RunCli({"level", "--", "-0", "dBm"});
    EXPECT_NE(zero.out.find("dBm:   0.000000\n"), std::string::npos) << zero.out;
    EXPECT_FALSE(std::signbit(OnlyAnswer({"--json", "level", "--", "-0", "dBm"})["level_dbm"].get<double>()));
}

TEST(LevelCommand, ZeroIsZeroInTheLinearUnitsAndNoneInDecibels)
{
    const std::vector<std::string> linear{"power_mw", "power_w", "voltage_uv", "voltage_mv", "voltage_v"};
    const std::vector<std::string> decibels{"level_dbm", "level_dbw", "level_dbuv", "level_dbmv", "level_dbv"};
    for (const char* unit : {"mW", "W", "uV", "mV", "V"}) {
        for (const char* zero : {"0", "-0", "0.0e5"}) {
            SCOPED_TRACE(std::string(zero) + " " + unit);
            const ordered_json answer = OnlyAnswer({"--json", "level", "--", zero, unit});
            for (const std::string& key : linear) {
                ASSERT_TRUE(answer[key].is_number()) << key;
                EXPECT_EQ(answer[key].get<double>(), 0) << key;
                EXPECT_FALSE(std::signbit(answer[key].get<double>())) << key;
            }
            for (const std::string& key : decibels)
                EXPECT_TRUE(answer[key].is_null()) << key;
            const CliRun text = RunCli({"level", "--", zero, unit});
            EXPECT_EQ(text.status, 0) << text.err;
            EXPECT_NE(text.out.find("V:     0.000000\n"), std::string::npos) << text.out;
            EXPECT_NE(text.out.find("dBm:   none: zero has no level in dB\n"), std::string::npos) << text.out;
        }
    }
    // A zero in decibels is a level like any other, and a zero through no
    // impedance is refused as every level is.
    EXPECT_EQ(OnlyAnswer({"--json", "level", "0", "dBm"})["power_mw"].get<double>(), 1);
    EXPECT_EQ(RunCli({"level", "--impedance", "0", "0", "mW"}).status, 2);
}

TEST(BandwidthCommand, WorksFromAnyOneRate)
{
    const ordered_json fromWidth = OnlyAnswer({"--json", "bandwidth", "--constellation", "256-QAM", "--width", "8"});
    EXPECT_NEAR(fromWidth["symbol_rate_mbaud"].get<double>(), 6.956522, 1e-6);
    EXPECT_NEAR(fromWidth["info_rate_mbps"].get<double>(), 51.287298, 1e-6);
    const ordered_json fromInfo =
        OnlyAnswer({"--json", "bandwidth", "--constellation", "qpsk", "--info-rate", "51.287298"});
    EXPECT_NEAR(fromInfo["data_rate_mbps"].get<double>(), 55.652174, 1e-6);
    const ordered_json fromSymbols =
        OnlyAnswer({"--json", "bandwidth", "--constellation", "64qam", "--symbol-rate", "6.9"});
    EXPECT_DOUBLE_EQ(fromSymbols["symbol_rate_mbaud"].get<double>(), 6.9);
    EXPECT_NEAR(fromSymbols["channel_width_mhz"].get<double>(), 7.935, 1e-9);
    const ordered_json fromData =
        OnlyAnswer({"--json", "bandwidth", "--constellation", "64 QAM", "--data-rate", "41.4"});
    EXPECT_NEAR(fromData["symbol_rate_mbaud"].get<double>(), 6.9, 1e-9);
    EXPECT_EQ(RunCli({"bandwidth", "--constellation", "256-QAM", "--width", "eight"}).status, 1);
    EXPECT_EQ(RunCli({"bandwidth", "--constellation", "257-QAM", "--width", "8"}).status, 2);
    EXPECT_EQ(RunCli({"bandwidth", "--constellation", "256-QAM"}).status, 2);
    EXPECT_EQ(RunCli({"bandwidth", "--constellation", "256-QAM", "--width", "8", "--info-rate", "5"}).status, 2);
}

TEST(BandwidthCommand, NoChannelOfNegativeOrZeroWidthOrRate)
{
    for (const auto& [option, value] : {std::pair{"--width", "-8"}, std::pair{"--width", "0"},
             std::pair{"--info-rate", "-0"}, std::pair{"--symbol-rate", "-6.9"}, std::pair{"--data-rate", "0"}}) {
        SCOPED_TRACE(std::string(option) + " " + value);
        const CliRun run = RunCli({"bandwidth", "--constellation", "16-QAM", option, value});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("kavlo-cli: ") + value + ": " + value + " is not above zero\n");
    }
}

TEST(SubnetsCommand, TablesEveryPrefixLengthOfTheCoveringBlock)
{
    const auto lines = Lines(RunCli({"subnets", "192.168.0.1", "192.168.3.200"}).out);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Range: 192.168.0.0/22");
    EXPECT_EQ(lines[2], "  255.255.252.0   /22      1022        1   1022  99.80");
    EXPECT_EQ(lines[10], "255.255.255.252   /30         2      256    512  50.00");
    // A JSON line a row of the table, each with the block and the range it holds.
    const auto table = JsonLines(RunCli({"--json", "subnets", "10.0.0.0", "10.0.0.255"}));
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[0]["input"], "10.0.0.0 10.0.0.255");
    EXPECT_EQ(table[0]["covering_block"], "10.0.0.0/24");
    EXPECT_EQ(table[6]["prefix_length"], 30);
    EXPECT_EQ(table[6]["mask"], "255.255.255.252");
    EXPECT_EQ(table[6]["usable_percent"], 50.0);
}

TEST(SubnetsCommand, ListsOneRowAndCutsItAtTheLimit)
{
    EXPECT_EQ(RunCli({"subnets", "10.0.0.0", "10.0.0.255", "--prefix", "26", "--limit", "2"}).out,
        "10.0.0.0/26\t10.0.0.1 - 10.0.0.62\t10.0.0.63\n10.0.0.64/26\t10.0.0.65 - 10.0.0.126\t10.0.0.127\n");
    const auto list = JsonLines(RunCli({"--json", "subnets", "10.0.0.0", "10.0.0.7", "--prefix", "30"}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], json({{"input", "10.0.0.0 10.0.0.7"}, {"prefix", "10.0.0.4/30"}, {"first_host", "10.0.0.5"},
                           {"last_host", "10.0.0.6"}, {"broadcast", "10.0.0.7"}}));
    EXPECT_EQ(RunCli({"subnets", "10.0.0.0", "10.0.0.255", "--prefix", "23"}).status, 2);
}

} // namespace

namespace {

// The forms engineers type, each answered as the plain form it stands for.
struct TypedForm {
    std::vector<std::string> typed;
    std::vector<std::string> plain;
    std::optional<std::string> input = std::nullopt;
};

void PrintTo(const TypedForm& c, std::ostream* os)
{
    for (const std::string& word : c.typed)
        *os << word << ' ';
}

class TypedForms : public testing::TestWithParam<TypedForm> { };

TEST_P(TypedForms, AnswerAsThePlainForm)
{
    const CliRun typed = RunCli(GetParam().typed, GetParam().input);
    const CliRun plain = RunCli(GetParam().plain);
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.err, "");
    EXPECT_FALSE(typed.out.empty());
    EXPECT_EQ(typed.out, plain.out);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TypedForms,
    testing::Values(TypedForm{{"ipv4", "10.0.0.1", "0.0.255.255"}, {"ipv4", "10.0.0.1/16"}},
        TypedForm{{"ipv4", "10.0.0.1/0.0.0.255"}, {"ipv4", "10.0.0.1/24"}},
        TypedForm{{"ipv4", "10.0.0.1", "255.255.255.0"}, {"ipv4", "10.0.0.1/24"}},
        // 0.0.0.0 and 255.255.255.255 are masks first, as in ipaddress.
        TypedForm{{"ipv4", "10.0.0.1", "0.0.0.0"}, {"ipv4", "10.0.0.1/0"}},
        TypedForm{{"deaggregate", "10.0.0.5-10.0.1.20"}, {"deaggregate", "10.0.0.5", "10.0.1.20"}},
        TypedForm{{"deaggregate", "10.0.1.20", "-", "10.0.0.5"}, {"deaggregate", "10.0.0.5", "10.0.1.20"}},
        TypedForm{{"deaggregate", "10.0.1.20", "10.0.0.5"}, {"deaggregate", "10.0.0.5", "10.0.1.20"}},
        TypedForm{{"deaggregate", "2001:db8::9-", "2001:db8::1"}, {"deaggregate", "2001:db8::1", "2001:db8::9"}},
        TypedForm{{"subnets", "10.0.0.9", "10.0.0.1"}, {"subnets", "10.0.0.1", "10.0.0.9"}},
        TypedForm{{"subnets", "10.0.0.1", "-10.0.0.9"}, {"subnets", "10.0.0.1", "10.0.0.9"}},
        TypedForm{{"split", "10.0.0.0/22", "/26"}, {"split", "10.0.0.0/22", "26"}},
        TypedForm{{"reverse", "10.1.0.0", "255.255.0.0", "::1"}, {"reverse", "10.1.0.0/16", "::1"}},
        TypedForm{{"aggregate", "10.0.0.0", "0.0.0.255", "10.0.1.0/24"}, {"aggregate", "10.0.0.0/23"}},
        TypedForm{{"level", "10", "dbmv"}, {"level", "10", "dBmV"}},
        TypedForm{{"level", "60DBUV"}, {"level", "60", "dB\u00b5V"}},
        TypedForm{{"level", "1", "MW"}, {"level", "1", "mW"}},
        TypedForm{{"level", "1", "uv"}, {"level", "1", "\u00b5V"}},
        TypedForm{{"aggregate"}, {"aggregate", "10.0.0.0/25", "10.0.0.128/25"},
            "# uplinks\n10.0.0.0/25\n\n   \n  # the other half\n10.0.0.128/25\n"}));

TEST(TypedForms, SeveralInputsOnOneLineAnswerEach)
{
    const CliRun both = RunCli({"ipv4", "10.0.0.1/24", "172.16.0.1/8", "192.168.1.1", "255.255.0.0"});
    EXPECT_EQ(both.status, 0);
    EXPECT_EQ(both.out, RunCli({"ipv4", "10.0.0.1/24"}).out + "\n" + RunCli({"ipv4", "172.16.0.1/8"}).out + "\n"
                            + RunCli({"ipv4", "192.168.1.1/16"}).out);
    // Each range of several is its own input.
    const auto ranges = JsonLines(RunCli({"--json", "deaggregate", "10.0.0.0-10.0.0.1", "10.0.0.9", "10.0.0.8"}));
    EXPECT_EQ(ranges, (std::vector<json>{{{"input", "10.0.0.0-10.0.0.1"}, {"prefix", "10.0.0.0/31"}},
                          {{"input", "10.0.0.9 10.0.0.8"}, {"prefix", "10.0.0.8/31"}}}));
    const auto split = JsonLines(RunCli({"--json", "split", "10.0.0.0/31", "10.0.1.0/31", "/32"}));
    ASSERT_EQ(split.size(), 4u);
    EXPECT_EQ(split[2], (json{{"input", "10.0.1.0/31 /32"}, {"prefix", "10.0.1.0/32"}}));
}

TEST(TypedForms, ZoneIndexIsKeptAndEchoed)
{
    const ordered_json zoned = OnlyAnswer({"--json", "ipv6", "fe80::1%eth0/64"});
    EXPECT_EQ(zoned["zone"], "eth0");
    EXPECT_EQ(zoned["address"], "fe80::1");
    EXPECT_EQ(zoned["network"], "fe80::");
    EXPECT_EQ(OnlyAnswer({"--json", "ipv6", "fe80::1/64"})["zone"], nullptr);
    EXPECT_NE(RunCli({"ipv6", "fe80::1%eth0"}).out.find("Zone:                    eth0\n"), std::string::npos);
    EXPECT_EQ(RunCli({"ipv6", "fe80::1"}).out.find("Zone"), std::string::npos);
}

TEST(CheckCommand, IsQuietAndSaysWhatIsWrongOnStandardError)
{
    const CliRun valid = RunCli({"check", "10.0.0.1", "fe80::1%eth0/64", "10.0.0.1", "0.0.0.255", "::/0"});
    EXPECT_EQ(valid.status, 0);
    EXPECT_EQ(valid.out, "");
    EXPECT_EQ(valid.err, "");
    const CliRun lines = RunCli({"check"}, "10.0.0.1\n\n# a comment\n1.2.3\n2001:db8::/64\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, "");
    EXPECT_EQ(lines.err, "kavlo-cli: line 4: 1.2.3: 1.2.3 has 3 octets, not 4\n");
    const auto json = JsonLines(RunCli({"--json", "check", "10.0.0.1", "10.0.0.1/33"}));
    EXPECT_EQ(json, (std::vector<nlohmann::json>{{{"input", "10.0.0.1/33"}, {"error", "kvlang.rs_invalid_input"},
                        {"reason", "prefix_length_above"}, {"message", "prefix length 33 is above 32"}}}));
}

} // namespace
