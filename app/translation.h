#pragma once

// Chooses the language from the command line, LANG or the system, finds its
// catalogue and installs its texts. Runs before the main window is built.
void LoadStartupTranslation(int argc, char** argv);
