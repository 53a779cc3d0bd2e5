#include "cli/translationseam.h"

#include "core/languagecode.h"
#include "core/messages.h"

#include <cstdlib>

namespace kavlo::cli {

void LoadCommandLineTranslation(int argc, const char* const* argv)
{
    const char* environment = std::getenv("LANG");
    const TLanguageCode language = ChooseLanguage(LanguageArgument(argc, argv), environment ? environment : "", "");
    InstallTranslations({});
    if (language.kind != lkLanguage)
        return;
    // The catalogue reader without Qt is on its way into the core.
}

} // namespace kavlo::cli
