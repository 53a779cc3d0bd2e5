#pragma once

#include <QString>

#include <string_view>

// Chooses the language from the command line, LANG or the system, finds its
// catalogue and installs its texts. Runs before the main window is built.
void LoadStartupTranslation(int argc, char** argv);

// The same with the folders and the system's language given. Installs the
// catalogue's texts, or the default texts when there is none; returns whether
// a catalogue was found. A code that fails the check on the command line
// falls back to LANG, and one in LANG to the system's language.
bool LoadTranslation(int argc, const char* const* argv, const QString& executableDir, const QString& installedDataDir,
    std::string_view systemLanguage);
