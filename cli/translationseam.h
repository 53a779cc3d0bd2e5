#pragma once

namespace kavlo::cli {

// Installs the texts of the language that --lang (or LANG) names, from the
// catalogues the window reads; the English defaults when there is none.
void LoadCommandLineTranslation(int argc, const char* const* argv);

} // namespace kavlo::cli
