#include "cli/translationseam.h"

#include "cli/output/printable.h"
#include "core/i18n/cataloguesearch.h"
#include "core/i18n/languagecode.h"
#include "core/i18n/messages.h"

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace kavlo::cli {
namespace {

// The folder of the running program, as the window looks beside itself too.
std::string ProgramFolder()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.find_last_of('/'));
}

// A catalogue is text from outside, as an input is: its translations reach
// the terminal under the rule for quoted input, whatever prints them.
TranslationTable Printable(TranslationTable table)
{
    for (auto& entry : table)
        entry.second = PrintableText(entry.second);
    return table;
}

} // namespace

void LoadCommandLineTranslation(int argc, const char* const* argv)
{
    const char* environment = std::getenv("LANG");
    const TLanguageCode language = ChooseLanguage(LanguageArgument(argc, argv), environment ? environment : "", "");
    if (language.kind != lkLanguage) {
        InstallTranslations({});
        return;
    }
    const std::string programFolder = ProgramFolder();
    std::vector<std::string> folders;
    if (!programFolder.empty()) {
        folders.push_back(programFolder);
        // A moved installed tree keeps its data beside the program.
        folders.push_back(programFolder + "/" KAVLO_DATA_DIR_FROM_BINDIR);
    }
    folders.push_back(KAVLO_INSTALLED_DATA_DIR);
    std::optional<TranslationTable> table = FindCatalogue(folders, language.code);
    InstallTranslations(table ? Printable(std::move(*table)) : TranslationTable{});
}

} // namespace kavlo::cli
