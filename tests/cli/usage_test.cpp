// The program as a new user meets it: help, version, mistakes.
#include "tests/cli/clirun.h"

#include <gtest/gtest.h>

namespace {

// Each name in the list is checked twice: once in the program's own help text and once by running
// the command with --help. The list is written by hand, so a new command is covered here once its
// name is added.
TEST(Usage, HelpForTheProgramAndEveryCommand)
{
    const CliRun program = RunCli({"--help"});
    EXPECT_EQ(program.status, 0);
    for (const char* command :
        {"ipv4", "subnets", "ipv6", "forms", "decode", "split", "deaggregate", "aggregate", "reverse", "check", "hosts",
            "eui64", "random", "level", "bandwidth", "cable", "noise", "cascade", "load", "quality", "plan"}) {
        // The two blanks before the name and the one after it tie the match to an entry in the
        // command list. Without them "ipv4" or "load" would also be found inside a longer word or
        // a description.
        EXPECT_NE(program.out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const CliRun help = RunCli({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find(std::string("Usage: kavlo-cli ") + command), std::string::npos) << help.out;
    }
}

TEST(Usage, VersionComesFromTheProject)
{
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kavlo-cli 14.10\n");
}

struct UsageError {
    std::vector<std::string> arguments;
    // Only a part of the expected standard error; a case may give the whole sentence or just the
    // option that has to be named.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UsageError. A failing case is then shown as its command line instead of raw bytes.
void PrintTo(const UsageError& c, std::ostream* os)
{
    for (const std::string& argument : c.arguments)
        *os << argument << ' ';
}

class UsageErrors : public testing::TestWithParam<UsageError> { };

TEST_P(UsageErrors, ExitTwoWithAPlainMessage)
{
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    // A usage mistake leaves standard output empty, so a script reading it gets no half answer.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Try 'kavlo-cli --help'"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Mistakes, UsageErrors,
    testing::Values(UsageError{{"ipv44", "1.2.3.4"}, "kavlo-cli: 'ipv44' is not a command"},
        UsageError{{"--json", "lvl", "0", "dBm"}, "'lvl' is not a command"}, UsageError{{}, "A subcommand is required"},
        UsageError{{"ipv4", "--notation", "octal", "1.2.3.4"}, "--notation"},
        UsageError{{"ipv4", "--frobnicate", "1.2.3.4"}, "--frobnicate"}, UsageError{{"split", "10.0.0.0/8"}, "length"},
        // A command's option before the command: named, not its value taken for the command.
        UsageError{{"--notation", "hex", "ipv4", "0.0.0.0/0"},
            "kavlo-cli: '--notation' is not an option of kavlo-cli itself; give it after the command"},
        UsageError{{"--json", "--notation", "hex", "ipv4", "0.0.0.0/0"}, "'--notation' is not an option"},
        UsageError{{"--notation=hex", "ipv4", "0.0.0.0/0"}, "--notation"},
        UsageError{{"--frobnicate", "ipv4", "1.2.3.4"}, "--frobnicate"}));

} // namespace
