#pragma once

#include <QtGlobal>

#include <string_view>

// The one line the window prints when it has no display to open on.
extern const char* const kNoDisplayMessage;

// Where Qt would open the window: the -platform argument or QT_QPA_PLATFORM
// (a ";"-separated list of names, each maybe with ":options"), and the
// display variables of X11 and Wayland.
struct TDisplayEnvironment {
    std::string_view platform;
    std::string_view x11Display;
    std::string_view waylandDisplay;
};

// False when no platform Qt would try has a display: no platform named and
// neither DISPLAY nor WAYLAND_DISPLAY set, or only xcb and wayland named
// without theirs. Other platforms (offscreen, vnc, ...) are left to Qt.
bool MayHaveDisplay(const TDisplayEnvironment& environment);

// While it lives, Qt's messages are held back; a fatal one, which Qt sends
// when its platform does not start and then aborts, ends the program with
// kNoDisplayMessage and status 1 instead. Held messages go to the previous
// handler when the guard ends.
class TPlatformStartGuard {
public:
    TPlatformStartGuard();
    ~TPlatformStartGuard();
    TPlatformStartGuard(const TPlatformStartGuard&) = delete;
    TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;

private:
    QtMessageHandler FPrevious;
};
