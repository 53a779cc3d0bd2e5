/*
 * Judges from display settings whether Qt can open a window, and keeps Qt's messages back while
 * its platform starts. The guard installs HoldMessage, which collects them in one list for the
 * whole process; its destructor replays them in order. A fatal message exits before that replay,
 * so those held until then are never printed.
 */
#include "gui/app/displaycheck.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

const char* const kNoDisplayMessage =
    "kavlo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY unset or not answering, or QT_QPA_PLATFORM "
    "names no usable platform); kavlo-cli works without a display";

bool MayHaveDisplay(const TDisplayEnvironment& environment)
{
    std::string_view names = environment.platform;
    if (names.empty())
        return !environment.x11Display.empty() || !environment.waylandDisplay.empty();
    while (!names.empty()) {
        const size_t end = std::min(names.find(';'), names.size());
        std::string_view name = names.substr(0, end);
        // Clamped, because the last name has no ";" after it: "xcb;vnc" first drops 4 characters,
        // then end + 1 is 4 with only 3 left.
        names.remove_prefix(std::min(end + 1, names.size()));
        name = name.substr(0, name.find(':'));
        if (name == "xcb") {
            if (!environment.x11Display.empty())
                return true;
        } else if (name.starts_with("wayland")) {
            if (!environment.waylandDisplay.empty())
                return true;
        } else if (!name.empty()) {
            return true;
        }
    }
    return false;
}

namespace {

struct THeldMessage {
    QtMsgType type;
    QString text;
};

std::vector<THeldMessage>& HeldMessages()
{
    static std::vector<THeldMessage> messages;
    return messages;
}

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayMessage, stderr);
        std::fputc('\n', stderr);
        // Half-built Qt objects must not run their destructors.
        std::_Exit(1);
    }
    HeldMessages().push_back({type, text});
}

} // namespace

TPlatformStartGuard::TPlatformStartGuard()
    : FPrevious(qInstallMessageHandler(HoldMessage))
{
}

TPlatformStartGuard::~TPlatformStartGuard()
{
    // Must come before the replay: with HoldMessage still installed, each message would go
    // straight back into the list.
    qInstallMessageHandler(FPrevious);
    const QMessageLogContext context;
    for (const THeldMessage& message : std::exchange(HeldMessages(), {}))
        qt_message_output(message.type, context, message.text);
}
