#pragma once

#include <QStringList>

#include <string_view>

// Chooses the language from the command line, LANG or the system, finds its
// catalogue and installs its texts. Runs before the main window is built.
void LoadStartupTranslation(int argc, char** argv);

// The same with the folders to search (the executable's first, then the data
// folders) and the system's language given. Installs the
// catalogue's texts, or the default texts when there is none; returns whether
// a catalogue was found. A code that fails the check on the command line
// falls back to LANG, and one in LANG to the system's language.
bool LoadTranslation(int argc, const char* const* argv, const QStringList& folders, std::string_view systemLanguage);
