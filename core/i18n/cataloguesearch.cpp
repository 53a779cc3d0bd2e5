/*
 * Finds the translation catalogue for a language code and installs its texts. LoadCatalogue calls
 * FindCatalogue, which takes the paths of CatalogueCandidates in order, reads them one by one with
 * ReadCatalogueFile and parses the bytes with ParsePoCatalogue. A path that cannot be read, or
 * that yields no entry, passes the turn to the next, and the first one with entries ends the
 * search.
 */
#include "core/i18n/cataloguesearch.h"

#include "core/i18n/cataloguefile.h"
#include "core/i18n/languagecode.h"
#include "core/i18n/pocatalogue.h"

#include <algorithm>

namespace kavlo {
namespace {

// The catalogues are named after the program, whatever it was renamed to.
constexpr std::string_view kProgramName = "kavlo";

// "/a//b/./c/" and "/a/b/c" name one folder; ".." is taken lexically.
std::string CleanFolder(std::string_view folder)
{
    // "/a/b/../c" pushes a and b, drops b and ends as "/a/c"; a ".." with nothing left to drop
    // stays at the root.
    std::vector<std::string_view> parts;
    while (!folder.empty()) {
        const std::size_t slash = folder.find('/');
        const std::string_view part = folder.substr(0, slash);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        // With no slash left the rest is consumed whole; npos + 1 would wrap to 0 and the loop
        // would never end.
        folder.remove_prefix(slash == std::string_view::npos ? folder.size() : slash + 1);
    }
    std::string cleaned;
    for (const std::string_view part : parts)
        (cleaned += '/') += part;
    return cleaned.empty() ? "/" : cleaned;
}

} // namespace

std::vector<TCatalogueCandidate> CatalogueCandidates(const std::vector<std::string>& folders, std::string_view code)
{
    const TLanguageCode checked = CheckLanguageCode(code);
    if (checked.kind != lkLanguage)
        return {};
    // "de_DE" gives "de_DE", then "de"; a plain "de" is its own language and is listed once.
    std::vector<std::string_view> codes{checked.code};
    if (const std::string_view language = LanguageOf(checked.code); language != checked.code)
        codes.push_back(language);

    const std::string plain = std::string(kProgramName) + ".po";
    std::vector<std::string> searched;
    std::vector<TCatalogueCandidate> candidates;
    for (const std::string& folder : folders) {
        if (folder.empty() || folder.front() != '/')
            continue;
        std::string cleaned = CleanFolder(folder);
        // Compared after cleaning, so "/opt/a/" and "/opt/a" count as one folder, at the place of
        // the first.
        if (std::find(searched.begin(), searched.end(), cleaned) != searched.end())
            continue;
        searched.push_back(cleaned);
        for (const std::string_view c : codes) {
            const std::string named = std::string(kProgramName) + '.' + std::string(c) + ".po";
            for (std::string relative :
                {std::string(c) + '/' + plain, named, "languages/" + std::string(c) + '/' + plain, "languages/" + named,
                    "locale/" + std::string(c) + "/LC_MESSAGES/" + plain})
                candidates.push_back({cleaned, std::move(relative)});
        }
    }
    return candidates;
}

std::optional<TranslationTable> FindCatalogue(const std::vector<std::string>& folders, std::string_view code)
{
    for (const TCatalogueCandidate& candidate : CatalogueCandidates(folders, code)) {
        const std::optional<std::string> bytes = ReadCatalogueFile(candidate.folder, candidate.relativePath);
        if (!bytes)
            continue;
        std::optional<std::vector<TPoEntry>> entries = ParsePoCatalogue(*bytes);
        if (!entries || entries->empty())
            continue;
        TranslationTable table;
        // emplace keeps the first entry of a context that occurs twice.
        for (TPoEntry& entry : *entries)
            table.emplace(std::move(entry.context), std::move(entry.translation));
        return table;
    }
    return std::nullopt;
}

bool LoadCatalogue(std::string_view languageCode, const std::vector<std::string>& folders)
{
    std::optional<TranslationTable> table = FindCatalogue(folders, languageCode);
    const bool found = table.has_value();
    // Installed even when nothing was found: the empty table drops the texts of an earlier load.
    InstallTranslations(found ? std::move(*table) : TranslationTable{});
    return found;
}

} // namespace kavlo
