#pragma once

#include <string_view>

namespace kavlo {

enum TLanguageKind {
    lkNone, // no usable code: look at the next source
    lkDefaultTexts, // "C" or "POSIX": the built-in English texts
    lkLanguage, // a code that may name a catalogue
};

struct TLanguageCode {
    TLanguageKind kind = lkNone;
    std::string_view code; // set for lkLanguage only, a prefix of the text checked
};

// A language code as LANG or the command line gives it. The code becomes part
// of a file name, so only two or three ASCII letters, optionally followed by
// "_" or "-" and two letters or three digits, pass; a ".codeset" and an
// "@modifier" suffix are dropped first (de_DE.UTF-8@euro gives de_DE).
TLanguageCode CheckLanguageCode(std::string_view text);

// The language of an accepted code without its region: "de" for "de_DE".
std::string_view LanguageOf(std::string_view code);

// The code after the last "--LANG", "-l" or "--lang" that has an argument
// after it; empty when there is none. argv[0] is the program.
std::string_view LanguageArgument(int argc, const char* const* argv);

// The first of the three sources that names a language or the default texts;
// a source that is empty or fails the check is passed over.
TLanguageCode ChooseLanguage(std::string_view commandLine, std::string_view environment, std::string_view system);

} // namespace kavlo
