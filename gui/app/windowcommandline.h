#pragma once

#include <string_view>

// What the window's command line asks for, read before Qt sees it: Qt leaves
// options it does not know in place and opens the window regardless.
enum TWindowRequest {
    wrOpenWindow, // only our language option and Qt's own options
    wrHelp, // --help or -h
    wrVersion, // --version
    wrUnknownOption, // `argument` is neither ours nor Qt's
    wrMissingValue, // `argument` needs a value and is the last one
    wrUnexpectedArgument, // `argument` is no option: the window takes no file or value
};

struct TWindowCommandLine {
    TWindowRequest request = wrOpenWindow;
    std::string_view argument; // the argument that decided an error
};

// Reads argv[1..argc) left to right; the first help, version or error decides.
TWindowCommandLine ReadWindowCommandLine(int argc, const char* const* argv);

// The last value of Qt's -platform option, or empty.
std::string_view PlatformArgument(int argc, const char* const* argv);
