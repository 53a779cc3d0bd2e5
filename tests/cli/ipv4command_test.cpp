/*
 * Runs the ipv4 command through RunCli and compares its exit status, standard output and standard
 * error with fixed values. One table of networks drives a parameterized test of the JSON fields,
 * and a second table holds inputs that must be refused in text and in JSON alike. Single tests pin
 * the key order, the aligned text captions and the address count in each notation. The runs share
 * no state, so the tests may run in any order.
 */
#include "tests/cli/clirun.h"
#include "tests/cli/jsonanswer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// One row of the network table, filled by position, so a field moved here must be moved in every
// row below.
struct IPv4Case {
    std::vector<std::string> arguments;
    const char* network;
    const char* broadcast;
    int prefix;
    // 64 bits wide because a /0 holds 4294967296 addresses, one more than 32 bits can count.
    std::uint64_t addresses;
    // Two less than the addresses up to /30; a /31 counts both of its addresses and a /32 its
    // single one.
    std::uint64_t hosts;
    const char* firstHost;
    const char* lastHost;
    // How many /30 networks fit, 2^(30 - prefix): 64 for a /24, 256 for a /22, and 0 for /31 and
    // /32, which are smaller than a /30.
    std::int64_t subnets30;
    const char* addressClass;
    // A json value rather than a string, so that the /0 row can expect null where no block is
    // named.
    json blockId;
    // A braced list of strings becomes a JSON array, even with one element. Up to /24 the zones
    // follow whole octets (a /22 spans four /24 zones); past /24 there is one zone per address, so
    // a /28 lists sixteen.
    json reverseZones;
};

// GoogleTest finds this by argument lookup and uses it to name the parameter in a failure. It
// calls front(), so a row needs at least one argument; a mask given as second argument is not
// printed.
void PrintTo(const IPv4Case& c, std::ostream* os)
{
    *os << c.arguments.front();
}

class IPv4Json : public testing::TestWithParam<IPv4Case> { };

TEST_P(IPv4Json, GivesEveryFieldOfTheNetwork)
{
    const IPv4Case& c = GetParam();
    std::vector<std::string> arguments{"--json", "ipv4"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliRun run = RunCli(arguments);
    // Stops here on a failed run, since the field checks below need an answer object to read.
    ASSERT_EQ(run.status, 0) << run.err;
    const ordered_json answer = OnlyJsonLine(run);
    // The answer is const, so operator[] inserts nothing: each key read here has to exist in the
    // object.
    EXPECT_EQ(answer["network"], c.network);
    EXPECT_EQ(answer["broadcast"], c.broadcast);
    EXPECT_EQ(answer["prefix_length"], c.prefix);
    EXPECT_EQ(answer["addresses"], c.addresses);
    EXPECT_EQ(answer["hosts"], c.hosts);
    EXPECT_EQ(answer["first_host"], c.firstHost);
    EXPECT_EQ(answer["last_host"], c.lastHost);
    EXPECT_EQ(answer["subnets_30"], c.subnets30);
    EXPECT_EQ(answer["class"], c.addressClass);
    EXPECT_EQ(answer["block_id"], c.blockId);
    EXPECT_EQ(answer["reverse_zones"], c.reverseZones);
}

INSTANTIATE_TEST_SUITE_P(Networks, IPv4Json,
    testing::Values(IPv4Case{{"192.168.1.10/24"}, "192.168.1.0", "192.168.1.255", 24, 256, 254, "192.168.1.1",
                        "192.168.1.254", 64, "C", "kvstruct.rs_ip4_bt_private_address", {"1.168.192.in-addr.arpa"}},
        // RFC 3021: both addresses of a /31 are hosts.
        IPv4Case{{"10.0.0.1/31"}, "10.0.0.0", "10.0.0.1", 31, 2, 2, "10.0.0.0", "10.0.0.1", 0, "A",
            "kvstruct.rs_ip4_bt_private_address", {"0.0.0.10.in-addr.arpa", "1.0.0.10.in-addr.arpa"}},
        // A bare address is its own /32 and its one host.
        IPv4Case{{"127.0.0.1"}, "127.0.0.1", "127.0.0.1", 32, 1, 1, "127.0.0.1", "127.0.0.1", 0, "A",
            "kvstruct.rs_ip4_bt_loopback", {"1.0.0.127.in-addr.arpa"}},
        // 2^32 addresses do not fit 32 bits.
        IPv4Case{{"8.8.8.8/0"}, "0.0.0.0", "255.255.255.255", 0, 4294967296u, 4294967294u, "0.0.0.1", "255.255.255.254",
            1073741824, "A", nullptr, {"in-addr.arpa"}},
        IPv4Case{{"192.168.1.10/255.255.252.0"}, "192.168.0.0", "192.168.3.255", 22, 1024, 1022, "192.168.0.1",
            "192.168.3.254", 256, "C", "kvstruct.rs_ip4_bt_private_address",
            {"0.168.192.in-addr.arpa", "1.168.192.in-addr.arpa", "2.168.192.in-addr.arpa", "3.168.192.in-addr.arpa"}},
        // The mask as a second argument, and the page's lenient numbers.
        IPv4Case{{"100.64.1.2", "255.255.0.0"}, "100.64.0.0", "100.64.255.255", 16, 65536, 65534, "100.64.0.1",
            "100.64.255.254", 16384, "A", "kvstruct.rs_ip4_bt_sas", {"64.100.in-addr.arpa"}},
        IPv4Case{{" 224.0.0.1/$1C "}, "224.0.0.0", "224.0.0.15", 28, 16, 14, "224.0.0.1", "224.0.0.14", 4, "D",
            "kvstruct.rs_ip4_bt_multicast",
            {"0.0.0.224.in-addr.arpa", "1.0.0.224.in-addr.arpa", "2.0.0.224.in-addr.arpa", "3.0.0.224.in-addr.arpa",
                "4.0.0.224.in-addr.arpa", "5.0.0.224.in-addr.arpa", "6.0.0.224.in-addr.arpa", "7.0.0.224.in-addr.arpa",
                "8.0.0.224.in-addr.arpa", "9.0.0.224.in-addr.arpa", "10.0.0.224.in-addr.arpa",
                "11.0.0.224.in-addr.arpa", "12.0.0.224.in-addr.arpa", "13.0.0.224.in-addr.arpa",
                "14.0.0.224.in-addr.arpa", "15.0.0.224.in-addr.arpa"}}));

// The parameterized tests are registered under Networks/IPv4Json, so this plain test forms a suite
// of its own. It also places --json after the command name, where the table test places it before.
TEST(IPv4Json, HasExactlyTheDocumentedKeysInOrder)
{
    const ordered_json answer = OnlyJsonLine(RunCli({"ipv4", "--json", "192.168.1.10/24"}));
    std::vector<std::string> keys;
    for (const auto& item : answer.items())
        keys.push_back(item.key());
    // Comparing whole vectors catches a missing, an added and a moved key alike.
    EXPECT_EQ(keys, (std::vector<std::string>{"input", "address", "mask", "prefix_length", "wildcard", "network",
                        "broadcast", "addresses", "hosts", "subnets_30", "first_host", "last_host", "class", "block_id",
                        "block", "reverse_zones"}));
    // The address keeps its host part, which the network field clears, and the wildcard is the
    // mask with every bit inverted.
    EXPECT_EQ(answer["input"], "192.168.1.10/24");
    EXPECT_EQ(answer["address"], "192.168.1.10");
    EXPECT_EQ(answer["mask"], "255.255.255.0");
    EXPECT_EQ(answer["wildcard"], "0.0.0.255");
    EXPECT_EQ(answer["block"], "Private address");
}

class IPv4Invalid : public testing::TestWithParam<std::vector<std::string>> { };

// Each input runs twice, first as text and then as JSON, because the last checks compare the two:
// the message in the JSON answer must be how the text run's standard error ends.
TEST_P(IPv4Invalid, IsReportedWithStatusOne)
{
    std::vector<std::string> arguments{"ipv4"};
    arguments.insert(arguments.end(), GetParam().begin(), GetParam().end());
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    arguments.insert(arguments.begin(), "--json");
    const ordered_json answer = OnlyJsonLine(RunCli(arguments));
    EXPECT_EQ(answer["error"], "kvlang.rs_invalid_input");
    EXPECT_FALSE(answer["reason"].get<std::string>().empty());
    // The sentence of standard error is the JSON message.
    const std::string message = answer["message"];
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(run.err.rfind("kavlo-cli: ", 0), 0u) << run.err;
    EXPECT_TRUE(run.err.ends_with(message + "\n")) << run.err;
}

// A slash with nothing after it is refused rather than read as a bare address, and three octets
// are not completed to four.
INSTANTIATE_TEST_SUITE_P(Inputs, IPv4Invalid,
    testing::Values(std::vector<std::string>{"1.2.3.4/33"}, std::vector<std::string>{"1.2.3.4/-1"},
        // A mask that is not contiguous is refused, not read bit by bit.
        std::vector<std::string>{"1.2.3.4/255.0.255.0"}, std::vector<std::string>{"10.0.0.1", "255.0.255.0"},
        std::vector<std::string>{"256.1.1.1"}, std::vector<std::string>{"1.2.3"}, std::vector<std::string>{"1.2.3.4/"},
        std::vector<std::string>{"2001:db8::1"}, std::vector<std::string>{""}));

TEST(IPv4Text, LinesUpThePageCaptionsInTheChosenNotation)
{
    const CliRun run = RunCli({"ipv4", "--notation", "hex", "192.168.1.1/24"});
    ASSERT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    // Guards the indexing below, which reads up to lines[11].
    ASSERT_GE(lines.size(), 13u);
    // Values start at column 18 whatever the caption's length. The notation reaches the counts
    // too: 254 hosts are shown as FE.
    EXPECT_EQ(lines[0], "IP address:       C0.A8.01.01");
    EXPECT_EQ(lines[4], "Network address:  C0.A8.01.00");
    EXPECT_EQ(lines[7], "Hosts:            FE");
    EXPECT_EQ(lines[11], "Result:           Private address / Class: C");
}

TEST(IPv4Text, NamesTheTwoNetworksWithoutBroadcast)
{
    EXPECT_NE(RunCli({"ipv4", "10.0.0.0/31"}).out.find("Hosts:            2 (Point to Point)"), std::string::npos);
    EXPECT_NE(RunCli({"ipv4", "10.0.0.0/32"}).out.find("Hosts:            1 (Single host)"), std::string::npos);
}

} // namespace

// The address count of a /0, 2^32, in every notation: BIN needs a 33rd bit.
TEST(IPv4Text, AddressCountOfEveryLengthInEveryNotation)
{
    // The prefix field holds the whole address argument. Binary counts are padded to 32 digits in
    // groups of eight, so the 2^24 addresses of a /8 start with 00000001, while a /0 puts its
    // extra digit in a group of its own.
    const struct {
        const char* notation;
        const char* prefix;
        const char* count;
    } cases[] = {
        {"bin", "0.0.0.0/0", "1 00000000 00000000 00000000 00000000"},
        {"hex", "0.0.0.0/0", "100000000"},
        {"dec", "0.0.0.0/0", "4294967296"},
        {"bin", "0.0.0.0/1", "10000000 00000000 00000000 00000000"},
        {"bin", "10.0.0.0/8", "00000001 00000000 00000000 00000000"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"ipv4", "--notation", c.notation, c.prefix});
        ASSERT_EQ(run.status, 0) << run.err;
        // The newline in the searched text makes the count end where the line ends, so a longer
        // number with the same first digits does not match.
        EXPECT_NE(run.out.find(std::string("Addresses:        ") + c.count + "\n"), std::string::npos)
            << c.notation << " " << c.prefix << "\n"
            << run.out;
    }
}
