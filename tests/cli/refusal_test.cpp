// Every way a command refuses its arguments: the status, the reason on
// standard error, and in JSON the input echoed exactly as it was given.
#include "tests/cli/clirun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// An input that is not valid: the text it is echoed as in JSON, the reason's
// id and sentence, and the input quoted as on standard error when that
// differs (a control byte would garble the terminal's line).
struct InvalidCase {
    std::vector<std::string> arguments;
    std::string echoed;
    std::string reason;
    std::string message;
    std::optional<std::string> quoted = std::nullopt;
};

void PrintTo(const InvalidCase& c, std::ostream* os)
{
    // Quoted and escaped: some arguments hold control bytes.
    for (const std::string& argument : c.arguments)
        *os << testing::PrintToString(argument) << ' ';
}

// The sentence as standard error shows it: the input in it quoted as the input is.
std::string Shown(const InvalidCase& c)
{
    std::string message = c.message;
    const std::string quoted = c.quoted.value_or(c.echoed);
    for (std::size_t at = message.find(c.echoed); at != std::string::npos;
         at = message.find(c.echoed, at + quoted.size()))
        message.replace(at, c.echoed.size(), quoted);
    return quoted + ": " + message;
}

class InvalidInputs : public testing::TestWithParam<InvalidCase> { };

TEST_P(InvalidInputs, AreNamedOnStandardErrorAndEchoedInJson)
{
    const CliRun text = RunCli(GetParam().arguments);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "kavlo-cli: " + Shown(GetParam()) + "\n");

    std::vector<std::string> arguments{"--json"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    const json answer = json::parse(lines.front());
    EXPECT_EQ(answer["input"], GetParam().echoed);
    EXPECT_EQ(answer["error"], "kvlang.rs_invalid_input");
    EXPECT_EQ(answer["reason"], GetParam().reason);
    EXPECT_EQ(answer["message"], GetParam().message);
}

// Two-part inputs are echoed as their parts joined by a blank, long enough
// that the joined text does not fit inside a string object.
INSTANTIATE_TEST_SUITE_P(EveryCommand, InvalidInputs,
    testing::Values(InvalidCase{{"ipv4", "192.168.1.10/33"}, "192.168.1.10/33", "prefix_length_above",
                        "prefix length 33 is above 32"},
        InvalidCase{{"ipv4", "192.168.1.300"}, "192.168.1.300", "octet_above_255", "octet 4 is 300, above 255"},
        InvalidCase{{"ipv4", "1.2.3.99999999999/8"}, "1.2.3.99999999999/8", "octet_above_255",
            "octet 4 is 99999999999, above 255"},
        InvalidCase{{"ipv4", "1.2.x.4"}, "1.2.x.4", "octet_not_a_number", "octet 3 is \"x\", not a number"},
        InvalidCase{{"ipv4", "1.2.3"}, "1.2.3", "octet_count", "1.2.3 has 3 octets, not 4"},
        InvalidCase{{"ipv4", "1.2.3.4/255.0.255.0"}, "1.2.3.4/255.0.255.0", "mask_not_contiguous",
            "255.0.255.0 is not a contiguous mask"},
        // A gap in the second word: a mask typed wrong, not a second host.
        InvalidCase{{"ipv4", "10.0.0.1", "255.0.255.0"}, "10.0.0.1 255.0.255.0", "mask_not_contiguous",
            "255.0.255.0 is not a contiguous mask"},
        InvalidCase{{"ipv4", "10.0.0.1/255.255.0"}, "10.0.0.1/255.255.0", "mask_not_dotted",
            "\"255.255.0\" is not a dotted mask"},
        InvalidCase{
            {"ipv4", "2001:db8::1"}, "2001:db8::1", "ipv6_not_taken", "2001:db8::1 is IPv6; only IPv4 is taken here"},
        InvalidCase{{"subnets", "10.0.0.0/24", "10.0.0.9"}, "10.0.0.0/24 10.0.0.9", "network_not_address",
            "10.0.0.0/24 is a network; an address is needed here"},
        InvalidCase{
            {"subnets", "10.0.0.1", "::1"}, "10.0.0.1 ::1", "range_mixes_families", "the range mixes IPv4 and IPv6"},
        InvalidCase{{"subnets", "::1-::9"}, "::1-::9", "ipv6_not_taken", "::1-::9 is IPv6; only IPv4 is taken here"},
        InvalidCase{
            {"ipv4", "Gr\u00f6\u00dfe"}, "Gr\u00f6\u00dfe", "not_an_address", "Gr\u00f6\u00dfe is not an address"},
        InvalidCase{{"ipv4", "del\x7F"}, "del\x7F", "not_an_address", "del\x7F is not an address", "del?"},
        InvalidCase{{"ipv4", "1.2\r3.4"}, "1.2\r3.4", "octet_count", "1.2\r3.4 has 3 octets, not 4", "1.2?3.4"},
        InvalidCase{{"ipv4", "\x1B]0;title\x07"}, "\x1B]0;title\x07", "not_an_address", "]0;title is not an address",
            "?]0;title?"},
        InvalidCase{{"ipv4", "bad\xC3("}, "bad\xEF\xBF\xBD(", "invalid_utf8", "the input is not valid UTF-8", "bad?("},
        InvalidCase{
            {"ipv6", "2001:db8::1/129"}, "2001:db8::1/129", "prefix_length_above", "prefix length 129 is above 128"},
        InvalidCase{
            {"ipv6", "2001:db8:::1"}, "2001:db8:::1", "not_an_ipv6_address", "2001:db8:::1 is not an IPv6 address"},
        InvalidCase{{"ipv6", "1::2::3"}, "1::2::3", "double_colon_twice", "1::2::3 has \"::\" more than once"},
        InvalidCase{
            {"ipv6", "2001:db8::12345"}, "2001:db8::12345", "group_too_long", "group 12345 has more than 4 hex digits"},
        InvalidCase{{"ipv6", "::ffff:1.2.3.300"}, "::ffff:1.2.3.300", "octet_above_255", "octet 4 is 300, above 255"},
        InvalidCase{{"ipv6", "fe80::1%"}, "fe80::1%", "bad_zone_index",
            "the zone index of fe80::1% is empty or holds a blank or \"%\""},
        InvalidCase{{"forms", "192.0.2.1/24"}, "192.0.2.1/24", "network_not_address",
            "192.0.2.1/24 is a network; an address is needed here"},
        InvalidCase{{"decode", "2001:db8::/32"}, "2001:db8::/32", "network_not_address",
            "2001:db8::/32 is a network; an address is needed here"},
        InvalidCase{{"split", "10.0.0.0/24", "23"}, "10.0.0.0/24 23", "subnet_shorter_than_prefix",
            "subnet length /23 is shorter than the prefix /24"},
        InvalidCase{
            {"split", "10.0.0.0/24", "33"}, "10.0.0.0/24 33", "prefix_length_above", "prefix length 33 is above 32"},
        InvalidCase{{"split", "2001:db8::/32", "/129"}, "2001:db8::/32 /129", "prefix_length_above",
            "prefix length 129 is above 128"},
        InvalidCase{
            {"split", "10.0.0.0/33", "24"}, "10.0.0.0/33 24", "prefix_length_above", "prefix length 33 is above 32"},
        InvalidCase{{"split", "10.0.0.0/24", "x"}, "10.0.0.0/24 x", "prefix_length_not_a_number",
            "\"x\" is not a prefix length"},
        InvalidCase{{"deaggregate", "10.0.0.1", "::1"}, "10.0.0.1 ::1", "range_mixes_families",
            "the range mixes IPv4 and IPv6"},
        InvalidCase{{"deaggregate", "10.0.0.0/24", "10.0.1.0"}, "10.0.0.0/24 10.0.1.0", "network_not_address",
            "10.0.0.0/24 is a network; an address is needed here"},
        InvalidCase{{"deaggregate", "10.0.0.1"}, "10.0.0.1", "range_needs_two_ends",
            "10.0.0.1 is not a range of two addresses"},
        InvalidCase{{"deaggregate", "10.0.0.1-"}, "10.0.0.1-", "range_needs_two_ends",
            "10.0.0.1- is not a range of two addresses"},
        InvalidCase{{"deaggregate", "10.0.0.1-10.0.0.256"}, "10.0.0.1-10.0.0.256", "octet_above_255",
            "octet 4 is 256, above 255"},
        InvalidCase{{"aggregate", "10.0.0.0/33"}, "10.0.0.0/33", "prefix_length_above", "prefix length 33 is above 32"},
        InvalidCase{
            {"reverse", "192.168.1.0/33"}, "192.168.1.0/33", "prefix_length_above", "prefix length 33 is above 32"},
        InvalidCase{
            {"check", "192.168.1.0/33"}, "192.168.1.0/33", "prefix_length_above", "prefix length 33 is above 32"},
        InvalidCase{{"level", "1", "furlong"}, "1 furlong", "unknown_unit", "\"furlong\" is not a unit"},
        InvalidCase{{"level", "1,5", "mW"}, "1,5 mW", "not_a_number", "\"1,5\" is not a number"},
        InvalidCase{{"level", "5"}, "5", "missing_unit", "5 has no unit"},
        InvalidCase{{"bandwidth", "--constellation", "256-QAM", "--width", "eight"}, "eight", "not_a_number",
            "\"eight\" is not a number"},
        InvalidCase{{"bandwidth", "--constellation", "256-QAM", "--width", "8", "--roll-off", "2"}, "--roll-off 2",
            "roll_off_outside", "the roll-off lies from 0 to 1"},
        InvalidCase{{"quality", "--constellation", "QPSK", "--mer", "10", "--target", "0.7"}, "--target 0.7",
            "target_ber_outside", "the target BER lies between 0 and 0.5, both excluded"},
        InvalidCase{{"cable", "--point", "55:x", "--length", "50", "--at", "54"}, "55:x", "not_a_cable_point",
            "\"55:x\" is not FREQUENCY:LOSS, two numbers"},
        InvalidCase{{"cable", "--point", "55:5.25", "--point", "55:6", "--length", "50", "--at", "54"},
            "--point 55:5.25 --point 55:6 --length 50 --at 54 --temperature 20 --coefficient 0.2",
            "points_at_one_frequency", "both points are at 55 MHz; a slope needs two frequencies"},
        InvalidCase{{"noise", "--bandwidth", "0"}, "--bandwidth 0 --temperature 290 --impedance 75", "not_above_zero",
            "--bandwidth 0 is not above zero"},
        InvalidCase{{"noise", "--level", "10", "--nf", "-1"},
            "--bandwidth 4 --temperature 290 --impedance 75 --level 10 --nf -1", "below_zero", "--nf -1 is below zero"},
        InvalidCase{{"cascade", "60", "abc"}, "abc", "not_a_number", "\"abc\" is not a number"},
        InvalidCase{{"load", "--channels", "0", "--level", "10"}, "--channels 0 --level 10 --tilt 0 --impedance 75",
            "not_a_whole_count", "--channels 0 is not a whole number from 1 up"},
        InvalidCase{{"load", "--channels", "2.5", "--total", "30"}, "--channels 2.5 --total 30", "not_a_whole_count",
            "--channels 2.5 is not a whole number from 1 up"},
        // Signs, a doubled "/", and quantities no signal, channel, cable or load has.
        InvalidCase{{"ipv4", "+1.0.0.1"}, "+1.0.0.1", "octet_not_a_number", "octet 1 is \"+1\", not a number"},
        InvalidCase{
            {"ipv4", "10.0.0.1//24"}, "10.0.0.1//24", "prefix_length_not_a_number", "\"/24\" is not a prefix length"},
        InvalidCase{
            {"ipv6", "2001:db8::/-0"}, "2001:db8::/-0", "prefix_length_not_a_number", "\"-0\" is not a prefix length"},
        InvalidCase{{"split", "10.0.0.0/24", "+25"}, "10.0.0.0/24 +25", "prefix_length_not_a_number",
            "\"+25\" is not a prefix length"},
        InvalidCase{{"level", "-1", "mW"}, "-1 mW", "level_out_of_range", "-1 mW has no finite value in every unit"},
        InvalidCase{
            {"level", "1e307", "W"}, "1e307 W", "level_out_of_range", "1e307 W has no finite value in every unit"},
        InvalidCase{{"bandwidth", "--constellation", "16-QAM", "--width", "-8"}, "-8", "not_above_zero",
            "-8 is not above zero"},
        InvalidCase{{"cable", "--point", "55:5.25", "--length", "50", "--at", "862", "--temperature", "-400"},
            "--point 55:5.25 --length 50 --at 862 --temperature -400 --coefficient 0.2", "not_above_absolute_zero",
            "--temperature -400 is not above absolute zero (-273.15 \u00B0C)"},
        InvalidCase{{"cable", "--point", "55:-5", "--length", "50", "--at", "0"},
            "--point 55:-5 --length 50 --at 0 --temperature 20 --coefficient 0.2", "not_above_zero",
            "--point 55:-5 is not above zero"},
        InvalidCase{{"cable", "--point", "55:5", "--length", "50", "--at", "0"},
            "--point 55:5 --length 50 --at 0 --temperature 20 --coefficient 0.2", "not_above_zero",
            "--at 0 is not above zero"},
        // Each number in its range, together no loss: the general sentence.
        InvalidCase{{"cable", "--point", "55:5", "--length", "50", "--at", "862", "--temperature", "200",
                        "--coefficient", "-1"},
            "--point 55:5 --length 50 --at 862 --temperature 200 --coefficient -1", "not_valid",
            "the values do not make a valid question"},
        InvalidCase{{"load", "--channels", "3", "--level", "0", "--tilt", "-3"},
            "--channels 3 --level 0 --tilt -3 --impedance 75", "below_zero", "--tilt -3 is below zero"}));

// A command line that cannot be run: the reason, and nothing answered.
struct UsageCase {
    std::vector<std::string> arguments;
    std::string reason;
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    for (const std::string& argument : c.arguments)
        *os << argument << ' ';
}

class UsageRefusals : public testing::TestWithParam<UsageCase> { };

TEST_P(UsageRefusals, ExitTwoWithTheReasonInTextAndJson)
{
    for (const bool json : {false, true}) {
        std::vector<std::string> arguments;
        if (json)
            arguments.push_back("--json");
        arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << json;
        EXPECT_EQ(run.out, "") << json;
        EXPECT_EQ(run.err, "kavlo-cli: " + GetParam().reason + "\nTry 'kavlo-cli --help' for more information.\n")
            << json;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, UsageRefusals,
    testing::Values(UsageCase{{"ipv44", "1.2.3.4"}, "'ipv44' is not a command"},
        UsageCase{{"--frobnicate", "ipv4", "1.2.3.4"}, "The following argument was not expected: --frobnicate"},
        UsageCase{{"--lang"}, "--lang: 1 required TEXT missing"},
        UsageCase{{"ipv4", "--notation", "octal", "1.2.3.4"}, "--notation: octal not in {ip,dec,hex,bin}"},
        UsageCase{{"subnets", "10.0.0.0", "10.0.0.255", "--prefix", "23"},
            "--prefix: the block is a /24; its rows run from /24 to /30"},
        UsageCase{{"subnets", "10.0.0.0", "10.0.0.255", "--prefix", "31"}, "--prefix: Value 31 not in range 0 to 30"},
        UsageCase{{"subnets", "10.0.0.0", "10.0.0.255", "--limit", "x"},
            "--limit: 'x' is not a whole number from 1 to 18446744073709551615"},
        UsageCase{{"ipv6", "--notation", "octal", "::1"},
            "--notation: octal not in {rfc5952,expanded,alternative,compressed}"},
        UsageCase{{"forms", "192.0.2.1", "--server", "65.54.227.120"}, "--server requires --port"},
        UsageCase{{"forms", "192.0.2.1", "--server", "65.54.227.120", "--port", "65536"},
            "--port: '65536' is not a port from 0 to 65535"},
        UsageCase{{"forms", "192.0.2.1", "--nat64-prefix", "2001:db8::/33"},
            "--nat64-prefix: '2001:db8::/33' is not an IPv6 prefix of length 32, 40, 48, 56, 64 or 96"},
        UsageCase{{"decode", "::1", "--nat64-prefix", "2001:db8::/33"},
            "--nat64-prefix: '2001:db8::/33' is not an IPv6 prefix of length 32, 40, 48, 56, 64 or 96"},
        UsageCase{{"split", "10.0.0.0/8"}, "length is required"},
        UsageCase{{"split", "10.0.0.0/8", "16", "--limit", "x"},
            "--limit: 'x' is not a whole number from 1 to 18446744073709551615"},
        UsageCase{{"split", "10.0.0.0/8", "16", "--limit", "-1"},
            "--limit: '-1' is not a whole number from 1 to 18446744073709551615"},
        UsageCase{{"split", "10.0.0.0/8", "16", "--limit", "0"},
            "--limit: '0' is not a whole number from 1 to 18446744073709551615"},
        UsageCase{{"level", "-30", "dBm", "--impedance", "x"}, "--impedance: 'x' is not a positive number"},
        UsageCase{{"bandwidth", "--constellation", "257-QAM", "--width", "8"},
            "--constellation: '257-QAM' is not one of the 11 modulations (see --help)"},
        UsageCase{{"bandwidth", "--constellation", "256-QAM"},
            "one of --width, --symbol-rate, --data-rate or --info-rate is required"},
        UsageCase{{"bandwidth", "--constellation", "256-QAM", "--width", "8", "--info-rate", "5"},
            "--width excludes --info-rate"},
        UsageCase{{"cable", "--point", "1:1", "--point", "2:2", "--point", "3:3", "--length", "1", "--at", "1"},
            "--point: at most two points"},
        UsageCase{{"cable", "--point", "55:5.25", "--at", "54"}, "--length is required"},
        UsageCase{{"noise", "--level", "10"}, "--level requires --nf"}, UsageCase{{"cascade"}, "cn is required"},
        UsageCase{{"load", "--channels", "2"}, "--level or --total is required"},
        UsageCase{{"load", "--channels", "2", "--level", "0", "--total", "30"}, "--level excludes --total"}));

} // namespace
