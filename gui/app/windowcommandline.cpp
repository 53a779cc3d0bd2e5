/*
 * Walks the arguments against tables of known options. Both public functions look options up
 * through FindOption and step over the value after an option that takes one, so a value is not
 * mistaken for an option. The views they return point into argv, which must outlive them.
 */
#include "gui/app/windowcommandline.h"

#include <algorithm>
#include <array>

namespace {

struct TOption {
    std::string_view name;
    bool takesValue;
};

constexpr TOption kLanguageOptions[] = {{"--lang", true}, {"-l", true}, {"--LANG", true}};

// What QGuiApplication, QApplication and the xcb platform take from the
// command line, written with one dash; Qt accepts two as well.
constexpr std::array kQtOptions = {
    TOption{"-platform", true},
    TOption{"-platformpluginpath", true},
    TOption{"-platformtheme", true},
    TOption{"-plugin", true},
    TOption{"-qwindowgeometry", true},
    TOption{"-geometry", true},
    TOption{"-qwindowtitle", true},
    TOption{"-title", true},
    TOption{"-qwindowicon", true},
    TOption{"-icon", true},
    TOption{"-session", true},
    TOption{"-style", true},
    TOption{"-stylesheet", true},
    TOption{"-display", true},
    TOption{"-name", true},
    TOption{"-visual", true},
    TOption{"-reverse", false},
    TOption{"-widgetcount", false},
    TOption{"-testability", false},
    TOption{"-nograb", false},
    TOption{"-dograb", false},
    TOption{"-sync", false},
};

// These also come as "-name=value" in one argument.
constexpr std::string_view kQtJoinedOptions[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// With one of two dashes dropped, "--platform" finds "-platform"; a bare "platform" finds nothing,
// as the names keep their dash. The pointer leads into a constant table and stays valid.
const TOption* FindQtOption(std::string_view argument)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    const auto found = std::find_if(
        kQtOptions.begin(), kQtOptions.end(), [argument](const TOption& option) { return option.name == argument; });
    return found == kQtOptions.end() ? nullptr : &*found;
}

bool IsJoinedQtOption(std::string_view argument)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return std::any_of(std::begin(kQtJoinedOptions), std::end(kQtJoinedOptions),
        [argument](std::string_view prefix) { return argument.starts_with(prefix); });
}

// Language options are compared exactly as written, so "-lang" is not one of them.
const TOption* FindOption(std::string_view argument)
{
    for (const TOption& option : kLanguageOptions)
        if (option.name == argument)
            return &option;
    return FindQtOption(argument);
}

} // namespace

TWindowCommandLine ReadWindowCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--help" || argument == "-h")
            return {wrHelp, {}};
        if (argument == "--version")
            return {wrVersion, {}};
        // Tested before the lookup, which compares whole names and would find nothing for
        // "-style=fusion".
        if (IsJoinedQtOption(argument))
            continue;
        const TOption* option = FindOption(argument);
        if (!option)
            return {argument.starts_with('-') ? wrUnknownOption : wrUnexpectedArgument, argument};
        if (option->takesValue) {
            if (i + 1 >= argc)
                return {wrMissingValue, argument};
            // Skips the value unread: in "--lang --help" the second word is the language, and no
            // help is asked for.
            ++i;
        }
    }
    return {};
}

std::string_view PlatformArgument(int argc, const char* const* argv)
{
    std::string_view platform;
    // Unlike ReadWindowCommandLine, this goes on past unknown arguments, and a later match
    // overwrites an earlier one.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        const TOption* option = FindOption(argument);
        if (option && option->name == "-platform" && i + 1 < argc)
            platform = argv[i + 1] ? argv[i + 1] : "";
        // In "-title -platform xcb" the second word is the title, so it is stepped over and the
        // answer is empty.
        if (option && option->takesValue)
            ++i;
    }
    return platform;
}
