#include "cli/program.h"

#include "cli/commands/commands.h"
#include "cli/commands/fieldkeys.h"
#include "cli/translationseam.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdio_ext.h>
#include <string>
#include <string_view>
#include <unistd.h>

#ifndef KAVLO_VERSION
#error "KAVLO_VERSION comes from the project version"
#endif

namespace kavlo::cli {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitWriteError = 3;

void WriteError(TRunContext& context, std::string_view text)
{
    context.err.Write("kavlo-cli: ");
    context.err.Write(text);
    context.err.Write("\nTry 'kavlo-cli --help' for more information.\n");
}

// CLI11's own message for an unknown word names every argument it did not
// take; a mistyped command deserves a plain sentence of its own.
bool IsUnknownCommand(const CLI::App& app, const char* word)
{
    if (word == nullptr || word[0] == '-')
        return false;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        if (command->check_name(word))
            return false;
    return true;
}

// The first word that is not an option (nor the value of --lang or --field) names the
// command; an option just before it may be one whose value that word is.
struct TCommandWord {
    const char* word = nullptr;
    const char* optionBefore = nullptr;
};

TCommandWord CommandWord(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 || std::strcmp(argv[i], "--field") == 0) {
            ++i;
            continue;
        }
        if (argv[i][0] != '-')
            return {argv[i], i > 1 && argv[i - 1][0] == '-' ? argv[i - 1] : nullptr};
    }
    return {};
}

constexpr const char* kAddressInputs =
    "Inputs: a.b.c.d/nn, a.b.c.d/m.m.m.m or a.b.c.d m.m.m.m (a mask or a wildcard); an IPv6 address with /nn\n"
    "and a zone (fe80::1%eth0); ranges as a-b, a - b or a b. Blank lines and # lines of standard input are passed "
    "over.\n";
constexpr const char* kExitStatuses = "Exit status: 0 when every input was valid, 1 when any was not, 2 for a usage "
                                      "error, 3 when the output could not be written.\nSee kavlo-cli(1) for every "
                                      "command.";

bool IsAddressCommand(const std::string& name)
{
    constexpr std::string_view kAddressCommands[] = {"ipv4", "subnets", "ipv6", "forms", "decode", "split",
        "deaggregate", "aggregate", "reverse", "check", "hosts", "plan"};
    return std::find(std::begin(kAddressCommands), std::end(kAddressCommands), name) != std::end(kAddressCommands);
}

} // namespace

bool IsNamedCommand(const TRunContext& context, const CLI::App& command)
{
    return !context.namedCommand.empty() && command.check_name(std::string(context.namedCommand));
}

namespace {

// Whether what went to standard output through stdio (nothing of ours, but a
// library may) reached it; errno tells why not. A stream that was closed
// before the program started fails to close, which matters only when
// something was written to it.
bool ClosedStandardOutput()
{
    const bool pending = __fpending(stdout) != 0;
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    const bool failedToClose = std::fclose(stdout) != 0;
    return !failedBefore && (!failedToClose || (!pending && errno == EBADF));
}

// The status once the last answer is out. A write that failed (a full disk,
// a closed output) is named and has a status of its own; a reader that
// left early (a broken pipe) ends the program quietly, as SIGPIPE does.
int Finished(TRunContext& context, int status)
{
    context.out.Flush();
    int error = context.out.Error();
    if (!ClosedStandardOutput() && error == 0)
        error = errno != 0 ? errno : EIO;
    if (error == 0 || error == EPIPE)
        return status;
    context.err.Write("kavlo-cli: cannot write output: ");
    context.err.Write(std::strerror(error));
    context.err.Write('\n');
    context.err.Flush();
    return kExitWriteError;
}

// Every command by the name it is given, in the order help lists them.
struct TCommandEntry {
    std::string_view name;
    void (*add)(CLI::App&, TRunContext&);
};
constexpr TCommandEntry kCommands[] = {
    {"ipv4", AddIPv4Command},
    {"subnets", AddSubnetsCommand},
    {"ipv6", AddIPv6Command},
    {"forms", AddFormsCommand},
    {"decode", AddDecodeCommand},
    {"split", AddSplitCommand},
    {"deaggregate", AddDeaggregateCommand},
    {"aggregate", AddAggregateCommand},
    {"reverse", AddReverseCommand},
    {"check", AddCheckCommand},
    {"hosts", AddHostsCommand},
    {"eui64", AddEui64Command},
    {"random", AddRandomCommand},
    {"level", AddLevelCommand},
    {"bandwidth", AddBandwidthCommand},
    {"cable", AddCableCommand},
    {"noise", AddNoiseCommand},
    {"cascade", AddCascadeCommand},
    {"load", AddLoadCommand},
    {"quality", AddQualityCommand},
    {"plan", AddPlanCommand},
};

int Run(TRunContext& context, int argc, const char* const* argv)
{
    context.outIsTerminal = ::isatty(1);
    context.errIsTerminal = ::isatty(2);
    LoadCommandLineTranslation(argc, argv);
    const TCommandWord commandWord = CommandWord(argc, argv);
    if (commandWord.word)
        context.namedCommand = commandWord.word;

    CLI::App app("Kavlo's calculators for network and cable-television engineers.", "kavlo-cli");
    app.set_version_flag("--version", "kavlo-cli " KAVLO_VERSION);
    CLI::Option* json = app.add_flag("--json", context.json, "One JSON object per input (JSON Lines)");
    std::string fields;
    app.add_option("--field", fields, "Only the values of these JSON keys, KEY[,KEY], tab-separated, a line an input")
        ->check([&context](const std::string& keys) { return FieldProblem(context.namedCommand, keys); })
        ->each([&context](const std::string& keys) {
            context.fields.clear();
            for (std::size_t start = 0;;) {
                const std::size_t comma = keys.find(',', start);
                context.fields.push_back(keys.substr(start, comma - start));
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        })
        ->excludes(json);
    std::string language;
    app.add_option("--lang", language, "Language of the texts, e.g. de (else LANG)");
    app.require_subcommand(1);
    app.footer(std::string(kAddressInputs) + kExitStatuses);

    // A question builds only its own command, whose options are all it reads;
    // help, and a word that names no command, need every one.
    const auto named = std::find_if(std::begin(kCommands), std::end(kCommands),
        [&context](const TCommandEntry& command) { return command.name == context.namedCommand; });
    for (const TCommandEntry& command : kCommands)
        if (named == std::end(kCommands) || &command == named)
            command.add(app, context);
    for (CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        command->fallthrough();
        // Only the address commands read addresses.
        command->footer(IsAddressCommand(command->get_name()) ? std::string(kAddressInputs) + kExitStatuses
                                                              : std::string(kExitStatuses));
    }

    if (IsUnknownCommand(app, commandWord.word)) {
        // "--notation hex ipv4 ...": the word is the value of a command's
        // option given before the command, which cannot know it yet.
        const char* const option = commandWord.optionBefore;
        if (option && !std::strchr(option, '=') && app.get_option_no_throw(option) == nullptr) {
            WriteError(context,
                std::string("'") + option + "' is not an option of kavlo-cli itself; give it after the command");
            return kExitUsage;
        }
        WriteError(context, std::string("'") + commandWord.word + "' is not a command");
        return kExitUsage;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        context.out.Write(app.help());
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        context.out.Write(app.help("", CLI::AppFormatMode::All));
        return 0;
    } catch (const CLI::CallForVersion&) {
        context.out.Write("kavlo-cli " KAVLO_VERSION "\n");
        return 0;
    } catch (const CLI::ParseError& error) {
        WriteError(context, error.what());
        return kExitUsage;
    }
    return context.anyInvalid ? 1 : 0;
}

} // namespace

int RunProgram(int argc, const char* const* argv)
{
    TRunContext context;
    return Finished(context, Run(context, argc, argv));
}

} // namespace kavlo::cli
