// Output that cannot be written: named on standard error with a status of its
// own, never taken for an invalid input nor for success.
#include "tests/cli/clirun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kWriteError = 3;

// What each command writes: help from CLI11, a block of text, JSON lines, a
// stream longer than the output buffer, and an error object.
const std::vector<std::vector<std::string>> kWritingCommands{
    {"--help"},
    {"--version"},
    {"ipv4", "--help"},
    {"ipv4", "10.0.0.1/24"},
    {"--json", "ipv6", "2001:db8::/32"},
    {"split", "10.0.0.0/8", "24"},
    {"level", "-30", "dBm"},
    {"--json", "ipv4", "300.1.1.1"},
};

std::string Joined(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words)
        line += word + ' ';
    return line;
}

TEST(WriteErrors, AFullDiskOrAClosedOutputIsNamedWithItsOwnStatus)
{
    const struct {
        CliOutput output;
        const char* reason;
    } outputs[] = {
        {CliOutput::FullDisk, "No space left on device"},
        {CliOutput::Closed, "Bad file descriptor"},
    };
    for (const auto& output : outputs) {
        for (const std::vector<std::string>& arguments : kWritingCommands) {
            const CliRun run = RunCliInto(output.output, arguments);
            EXPECT_EQ(run.status, kWriteError) << Joined(arguments) << output.reason;
            EXPECT_EQ(run.err, std::string("kavlo-cli: cannot write output: ") + output.reason + "\n")
                << Joined(arguments);
        }
    }
}

TEST(WriteErrors, AReaderThatLeftEndsTheProgramQuietly)
{
    for (const std::vector<std::string>& arguments : kWritingCommands) {
        const CliRun run = RunCliInto(CliOutput::LeftPipe, arguments);
        const bool invalid = arguments.back() == "300.1.1.1";
        EXPECT_EQ(run.status, invalid ? 1 : 0) << Joined(arguments);
        EXPECT_EQ(run.err, "") << Joined(arguments);
    }
}

// Nothing written to standard output, nothing to fail: the reason on
// standard error is the whole answer.
TEST(WriteErrors, AnAnswerOnStandardErrorAloneNeedsNoOutput)
{
    for (const CliOutput output : {CliOutput::FullDisk, CliOutput::Closed}) {
        const CliRun run = RunCliInto(output, {"ipv4", "300.1.1.1"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "kavlo-cli: 300.1.1.1: octet 1 is 300, above 255\n");
    }
}

} // namespace
