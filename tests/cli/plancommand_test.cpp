// kavlo-cli plan: the placements, what is left, and the refusals.
#include "tests/cli/clirun.h"
#include "tests/core/catalogue_files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using nlohmann::json;

namespace {

// One run of the plan command and what it must answer. Rows are filled by position.
struct PlanCase {
    std::vector<std::string> arguments;
    std::optional<std::string> input;
    int status;
    // Each need's block, in the order shown; "" for one without room.
    std::vector<std::pair<std::string, std::string>> blocks;
    // The first and last blocks left, and how many there are.
    std::vector<std::string> leftStart;
    // Compared only when blocks are left. leftStart may name just the first few, as in the IPv6
    // row, which lists 2 of its 14.
    std::string leftEnd;
    std::size_t leftCount;
    // A json value because small counts are written as numbers, while the IPv6 count, too large
    // for 64 bits, is written as a string of digits.
    json used;
    std::string reason; // what standard error says, "" for nothing
};

// Prints the arguments as the name of a failing case, in place of GoogleTest's byte dump.
void PrintTo(const PlanCase& c, std::ostream* os)
{
    for (const std::string& argument : c.arguments)
        *os << argument << ' ';
}

class PlanCommand : public testing::TestWithParam<PlanCase> { };

// The JSON answer has one line for each need, in the order placed, and then a summary line. A need
// without room still has its line, with a null prefix, so status 1 does not end the checks early.
TEST_P(PlanCommand, PlacesEachNeedAndListsWhatIsLeft)
{
    const PlanCase& c = GetParam();
    std::vector<std::string> arguments{"--json", "plan"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliRun run = RunCli(arguments, c.input);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.reason.empty())
        EXPECT_EQ(run.err, "");
    else
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    const auto lines = Lines(run.out);
    // Has to stop the test on a mismatch, because the loop indexes the lines and back() needs at
    // least one.
    ASSERT_EQ(lines.size(), c.blocks.size() + 1) << run.out;
    for (std::size_t i = 0; i < c.blocks.size(); ++i) {
        const json row = json::parse(lines[i]);
        // Every row echoes the parent block, the first argument, and not the need it answers.
        EXPECT_EQ(row["input"], c.arguments.front());
        EXPECT_EQ(row["name"], c.blocks[i].first) << lines[i];
        if (c.blocks[i].second.empty())
            EXPECT_TRUE(row["prefix"].is_null()) << lines[i];
        else
            EXPECT_EQ(row["prefix"], c.blocks[i].second) << lines[i];
    }
    const json summary = json::parse(lines.back());
    const auto& left = summary["left_blocks"];
    // Also guards the indexing below, as long as leftStart is no longer than leftCount.
    ASSERT_EQ(left.size(), c.leftCount) << lines.back();
    for (std::size_t i = 0; i < c.leftStart.size(); ++i)
        EXPECT_EQ(left[i], c.leftStart[i]);
    if (c.leftCount > 0) {
        EXPECT_EQ(left.back(), c.leftEnd);
    }
    EXPECT_EQ(summary["used_addresses"], c.used);
}

// An IPv4 need gets two extra addresses and is rounded up to a power of two: 100 + 2 gives 128, a
// /25. The first row uses 128 + 64 + 32 + 4 = 228, and the 28 left split into aligned blocks of 4,
// 8 and 16. Larger blocks go first and equal ones keep the order given, so x=10 stays ahead of
// y=12, both /28. IPv6 sizes count /64 networks: 1000 gives 1024, a /54, and the use is 1024 + 256
// + 1 = 1281 times 2^64 addresses.
INSTANTIATE_TEST_SUITE_P(CheckValues, PlanCommand,
    testing::Values(PlanCase{{"192.168.1.0/24", "sales=100", "ops=50", "lab=20", "link=2"}, std::nullopt, 0,
                        {{"sales", "192.168.1.0/25"}, {"ops", "192.168.1.128/26"}, {"lab", "192.168.1.192/27"},
                            {"link", "192.168.1.224/30"}},
                        {"192.168.1.228/30", "192.168.1.232/29"}, "192.168.1.240/28", 3, 228, ""},
        PlanCase{{"10.0.0.0/24", "x=10", "y=12", "z=60"}, std::nullopt, 0,
            {{"z", "10.0.0.0/26"}, {"x", "10.0.0.64/28"}, {"y", "10.0.0.80/28"}}, {"10.0.0.96/27"}, "10.0.0.128/25", 2,
            96, ""},
        PlanCase{{"10.0.0.0/22", "a=500", "b=500", "c=200"}, std::nullopt, 1,
            {{"a", "10.0.0.0/23"}, {"b", "10.0.2.0/23"}, {"c", ""}}, {}, "", 0, 1024,
            "No room for c: the block is 256 addresses short"},
        PlanCase{{"2001:db8::/48", "A=256", "B=1000", "C=1"}, std::nullopt, 0,
            {{"B", "2001:db8::/54"}, {"A", "2001:db8:0:400::/56"}, {"C", "2001:db8:0:500::/64"}},
            {"2001:db8:0:501::/64", "2001:db8:0:502::/63"}, "2001:db8:0:8000::/49", 14, "23630279158421935620096", ""},
        // Needs from standard input and the order given: the small one first
        // takes the start, and the large one the next /26.
        PlanCase{{"10.0.0.0/24", "--keep-order", "-"}, "# site\nx,10\n\nz\t60\n", 0,
            {{"x", "10.0.0.0/28"}, {"z", "10.0.0.64/26"}}, {"10.0.0.16/28", "10.0.0.32/27"}, "10.0.0.128/25", 3, 80,
            ""},
        // Point-to-point links take a /31 each.
        PlanCase{{"10.0.0.0/29", "--point-to-point", "a=2", "b=2", "c=1"}, std::nullopt, 0,
            {{"a", "10.0.0.0/31"}, {"b", "10.0.0.2/31"}, {"c", "10.0.0.4/32"}}, {"10.0.0.5/32"}, "10.0.0.6/31", 2, 5,
            ""}));

// Compares the whole text, so column widths, blank lines and the indent of further left blocks all
// count. The percentage is 228 / 256 = 89.0625, shown with two decimals.
TEST(PlanCommandText, ShowsTheTableTheBlocksLeftAndTheCounts)
{
    const CliRun run = RunCli({"plan", "192.168.1.0/24", "sales=100", "ops=50", "lab=20", "link=2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Parent block: 192.168.1.0/24\n"
                       "\n"
                       "Name   Need  Prefix  Network        First          Last           Broadcast      Usable\n"
                       "sales  100   /25     192.168.1.0    192.168.1.1    192.168.1.126  192.168.1.127  126\n"
                       "ops    50    /26     192.168.1.128  192.168.1.129  192.168.1.190  192.168.1.191  62\n"
                       "lab    20    /27     192.168.1.192  192.168.1.193  192.168.1.222  192.168.1.223  30\n"
                       "link   2     /30     192.168.1.224  192.168.1.225  192.168.1.226  192.168.1.227  2\n"
                       "\n"
                       "Left:       192.168.1.228/30\n"
                       "            192.168.1.232/29\n"
                       "            192.168.1.240/28\n"
                       "Addresses:  256\n"
                       "Used:       228 (89.06%)\n"
                       "Free:       28\n");

    // The need without room stays in the table; the rest is placed.
    const CliRun short_ = RunCli({"--lang", "de", "plan", "10.0.0.0/22", "a=500", "b=500", "c=200"});
    // A need without room makes the status 1 even though the table is printed. Its row still shows
    // the /24 it would have taken, and --lang changes the table and standard error alike.
    EXPECT_EQ(short_.status, 1);
    EXPECT_NE(short_.out.find("c     200     /24     kein Platz\n"), std::string::npos) << short_.out;
    EXPECT_EQ(short_.err, "kavlo-cli: Kein Platz für c: dem Block fehlen 256 Adressen\n");

    // A name's control bytes never reach the terminal.
    const CliRun escape = RunCli({"plan", "10.0.0.0/30",
        "a\x1b"
        "[2J=2",
        "b\x07"
        "b=1"});
    // The first need fills the /30, and b=1 needs 1 + 2 addresses rounded up to 4, so it is 4
    // short. Each control byte is shown as a question mark in both streams. The name with \x07 is
    // written as two literals because a hex escape takes in every hex digit after it, and the b
    // would become part of it.
    EXPECT_EQ(escape.status, 1);
    EXPECT_NE(escape.out.find("a?[2J  2"), std::string::npos) << escape.out;
    EXPECT_EQ(escape.err, "kavlo-cli: No room for b?b: the block is 4 addresses short\n");
}

// A refused run; the reason is the complete standard error text, with its prefix and newline.
struct PlanRefusal {
    std::vector<std::string> arguments;
    std::optional<std::string> input;
    std::string reason;
};

void PrintTo(const PlanRefusal& c, std::ostream* os)
{
    for (const std::string& argument : c.arguments)
        *os << argument << ' ';
}

class PlanRefusals : public testing::TestWithParam<PlanRefusal> { };

// Nothing is planned from a wrong input: the reason names it.
TEST_P(PlanRefusals, NameTheInputAndWhy)
{
    const PlanRefusal& c = GetParam();
    std::vector<std::string> arguments{"plan"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliRun run = RunCli(arguments, c.input);
    // Nothing may reach standard output here, unlike a plan with a need that has no room, which
    // has the same status but still prints its table.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.reason);

    arguments.insert(arguments.begin(), "--json");
    // The second run is given the same input again, as the first one has already had its own.
    const CliRun json = RunCli(arguments, c.input);
    EXPECT_EQ(json.status, 1);
    ASSERT_EQ(Lines(json.out).size(), 1u) << json.out;
    // The local variable has the name of the type, but a name before :: is looked up among types
    // and namespaces only, so this still calls the library's parser.
    EXPECT_EQ(json::parse(json.out)["error"], "kvlang.rs_invalid_input");
}

// One bad need refuses the whole plan even after good ones. The message for a standard input line
// asks for name,size, while the one for an argument asks for NAME=SIZE. 9999999999 is above the
// 4294967296 addresses of all IPv4.
INSTANTIATE_TEST_SUITE_P(WrongInputs, PlanRefusals,
    testing::Values(
        PlanRefusal{{"10.0.0.0/33", "a=1"}, std::nullopt, "kavlo-cli: 10.0.0.0/33: prefix length 33 is above 32\n"},
        PlanRefusal{{"10.0.0.0/24", "a=1", "b"}, std::nullopt, "kavlo-cli: b: Not a need: give NAME=SIZE\n"},
        PlanRefusal{
            {"10.0.0.0/24", "a=1", "b=0"}, std::nullopt, "kavlo-cli: b=0: A size is a whole number above 0, or /nn\n"},
        PlanRefusal{{"10.0.0.0/24", "=4"}, std::nullopt, "kavlo-cli: =4: Every need takes a name\n"},
        PlanRefusal{
            {"10.0.0.0/24", "a=9999999999"}, std::nullopt, "kavlo-cli: a=9999999999: More than any block holds\n"},
        PlanRefusal{{"10.0.0.0/24", "-"}, "a,1\n# fine\nno size here\n",
            "kavlo-cli: no size here: Not a need: a line holds name,size\n"}));

// Needs read from a file follow the same line format as standard input, here with \r\n endings.
TEST(PlanCommandFile, ReadsNeedsFromAFile)
{
    const testfiles::TTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string path = folder.FilePath("needs.csv");
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the command reads it.
    std::ofstream(path) << "name,size\r\nlab,20\r\n";
    // A heading is no need: its size is no number.
    const CliRun heading = RunCli({"plan", "10.0.0.0/24", "--file", path});
    EXPECT_EQ(heading.status, 1);
    EXPECT_NE(heading.err.find("name,size"), std::string::npos) << heading.err;
    // Opening the file again empties it, so the heading is now only a comment line and lab the
    // only need.
    std::ofstream(path) << "# name,size\r\nlab,20\r\n";
    const CliRun run = RunCli({"--json", "plan", "10.0.0.0/24", "ops=50", "--file", path});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    // Needs from the arguments and from the file form one plan: ops=50 takes the /26, lab=20 the
    // /27 after it, and the third line is the summary.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(json::parse(lines[0])["prefix"], "10.0.0.0/26");
    EXPECT_EQ(json::parse(lines[1])["prefix"], "10.0.0.64/27");

    const CliRun missing = RunCli({"plan", "10.0.0.0/24", "--file", "/nonexistent/needs.csv"});
    // A file that cannot be read gives status 2, where a bad line inside a readable file gives 1.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read /nonexistent/needs.csv"), std::string::npos) << missing.err;
}

} // namespace
