/*
 * Starts the window program, or answers on the terminal and exits without creating a Qt
 * application. AnswerWithoutWindow returns 0 for help and version, 2 for a bad command line, 1
 * when no display can be expected, and nothing when the start should go on. Only then does main
 * build the application, the translation and the window, in that order, and run the event loop.
 */
#include "gui/app/displaycheck.h"
#include "gui/app/kavloapplication.h"
#include "gui/app/kvmain.h"
#include "gui/app/translation.h"
#include "gui/app/windowcommandline.h"
#include "gui/app/windowicon.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kHelp = R"(Usage: kavlo [-l CODE] [Qt options]
Kavlo, a calculator for network and cable-television engineers.

  -l, --lang, --LANG CODE  show the texts in language CODE (de, de_DE, ...);
                           without it LANG, then the system's language decide
  -h, --help               print this help and exit
      --version            print the version and exit

Qt's own options, such as -platform NAME, -style NAME or -reverse, are
passed on to Qt. The window needs a display; kavlo-cli does the same
calculations in a terminal without one.
)";

std::string_view Environment(const char* name)
{
    // getenv gives null for an unset variable, from which no string_view may be made; unset and
    // empty therefore look the same to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The answer to a command line that does not open the window, as an exit status.
std::optional<int> AnswerWithoutWindow(int argc, char** argv)
{
    const TWindowCommandLine commandLine = ReadWindowCommandLine(argc, argv);
    const std::string argument(commandLine.argument);
    switch (commandLine.request) {
    case wrHelp:
        std::fputs(kHelp, stdout);
        return 0;
    case wrVersion:
        std::puts("kavlo " KAVLO_VERSION);
        return 0;
    case wrUnknownOption:
        std::fprintf(stderr, "kavlo: unknown option '%s' (kavlo --help lists the options)\n", argument.c_str());
        return 2;
    case wrMissingValue:
        std::fprintf(stderr, "kavlo: option '%s' needs a value (kavlo --help lists the options)\n", argument.c_str());
        return 2;
    case wrUnexpectedArgument:
        std::fprintf(stderr, "kavlo: unexpected argument '%s' (kavlo --help lists the options)\n", argument.c_str());
        return 2;
    case wrOpenWindow:
        break;
    }
    std::string_view platform = PlatformArgument(argc, argv);
    // The command line wins over the variable: with "offscreen" from the arguments and
    // QT_QPA_PLATFORM=xcb, only "offscreen" is judged, and no display is needed.
    if (platform.empty())
        platform = Environment("QT_QPA_PLATFORM");
    if (!MayHaveDisplay({platform, Environment("DISPLAY"), Environment("WAYLAND_DISPLAY")})) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    // Decided before Qt starts: it would open the window whatever the
    // options say, and abort where there is no display.
    if (const std::optional<int> status = AnswerWithoutWindow(argc, argv))
        return *status;
    // Optional so that the application can be built inside the guard's block yet outlive it.
    // Declared before the window, it is also destroyed after it, as Qt widgets require.
    std::optional<KavloApplication> application;
    {
        TPlatformStartGuard guard;
        application.emplace(argc, argv);
    }
    // Desktop shells match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kavlo.kavlo"));
    // Has to precede the window, whose constructor already calls TranslateCaptions. Qt has by now
    // removed the options it knows from argc and argv.
    LoadStartupTranslation(argc, argv);
    application->setWindowIcon(WindowIcon());
    // The constructor builds just the page in front; each other page waits until its sheet is
    // first shown.
    TfkvMain fkvMain(nullptr, TPageBuild::WhenShown);
    fkvMain.show();
    return application->exec();
}
