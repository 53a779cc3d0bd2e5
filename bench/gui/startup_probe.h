#pragma once

#include <string_view>

// Builds one window ("kavlo", "bare" or "captioned"), shows it, lets it go idle and
// prints the process's peak resident size in KiB. Run in a child process so
// that each window's peak is measured on its own.
int RunStartupPeakProbe(std::string_view window);
