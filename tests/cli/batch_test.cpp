// Standard input, one input a line: every line gets exactly one answer.
#include "tests/cli/clirun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A valid line, then one of each kind of broken line, a blank and a comment
// line (passed over), then a valid one.
struct BatchCase {
    const char* command;
    std::string valid;
};

std::string MixedInput(const std::string& valid)
{
    return valid + "\r\n" // CRLF
           + std::string("1.2\0.3.4", 8) + "\n" // NUL
           + "\xC3\x28 bad\n" // invalid UTF-8
           + std::string(5 * 1024, '1') + "\n" // longer than 4 KiB
           + "\n" // empty
           + "  # a comment\n" + valid; // no line end at the very end
}

void PrintTo(const BatchCase& c, std::ostream* os)
{
    *os << c.command;
}

class Batch : public testing::TestWithParam<BatchCase> { };

TEST_P(Batch, JsonGivesOneObjectPerLineInOrder)
{
    const CliRun run = RunCli({"--json", GetParam().command}, MixedInput(GetParam().valid));
    EXPECT_EQ(run.status, 1);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    std::vector<json> answers;
    for (const std::string& line : lines)
        answers.push_back(json::parse(line));
    EXPECT_EQ(answers[0]["input"], GetParam().valid);
    EXPECT_FALSE(answers[0].contains("error"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(answers[i]["error"], "kvlang.rs_invalid_input") << lines[i];
    EXPECT_EQ(answers[1]["reason"], "nul_byte");
    EXPECT_EQ(answers[2]["reason"], "invalid_utf8");
    EXPECT_EQ(answers[3]["reason"], "line_too_long");
    // The long line was never held, so it has no input to echo.
    EXPECT_EQ(answers[3]["input"], nullptr);
    EXPECT_EQ(answers[2]["input"], "\xEF\xBF\xBD( bad");
    EXPECT_EQ(answers[4]["input"], GetParam().valid);
}

TEST_P(Batch, TextGivesOneLinePerInputAndNumbersTheErrors)
{
    const CliRun run = RunCli({GetParam().command, "-"}, MixedInput(GetParam().valid));
    EXPECT_EQ(run.status, 1);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[0], lines[4]);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lines[i], "< invalid input >");
    const auto errors = Lines(run.err);
    ASSERT_EQ(errors.size(), 3u) << run.err;
    EXPECT_EQ(errors[0], "kavlo-cli: line 2: 1.2?.3.4: the input holds a NUL byte");
    EXPECT_EQ(errors[1], "kavlo-cli: line 3: ?( bad: the input is not valid UTF-8");
    EXPECT_EQ(errors[2], "kavlo-cli: line 4: the line is longer than 4096 bytes");
}

INSTANTIATE_TEST_SUITE_P(Commands, Batch,
    testing::Values(BatchCase{"ipv4", "10.0.0.1/8"}, BatchCase{"ipv6", "2001:db8::/32"},
        BatchCase{"decode", "::ffff:10.0.0.1"}, BatchCase{"forms", "10.0.0.1"}, BatchCase{"reverse", "10.0.0.0/8"},
        BatchCase{"level", "-30 dBm"}));

TEST(Batch, AllValidLinesExitZero)
{
    std::string input;
    for (int i = 0; i < 1000; ++i)
        input += "10." + std::to_string(i % 256) + ".0.1/16\n";
    const CliRun run = RunCli({"--json", "ipv4"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out).size(), 1000u);
    EXPECT_EQ(run.err, "");
}

TEST(Batch, AnEmptyInputAnswersNothing)
{
    const CliRun run = RunCli({"ipv4"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

} // namespace
