#pragma once

#include <string_view>

// Starts one window as the program starts it ("kavlo"), or a bare window
// ("bare", no text; "captioned", one tab caption), and prints two numbers:
// the nanoseconds from `launchNs` on the steady clock (taken by the parent
// just before it started this process) to the first painted frame, and the
// process's peak resident size in KiB once the window is idle after it: the
// pages of sheets not shown yet are not built (see TSheetPages). Run in a
// child process so that each start is measured on its own.
int RunStartupProbe(std::string_view window, long long launchNs);
