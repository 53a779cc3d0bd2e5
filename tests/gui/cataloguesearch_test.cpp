/*
 * Writes tiny catalogues into a temporary folder and checks which of them a language code leads
 * to. The lookups go through one helper, which passes the program's folder first and the shared
 * data folder second, and returns the translation of a single probe entry. That text tells which
 * file was chosen when several would do. The last test looks at the list of candidate paths alone,
 * without any files.
 */
#include "app/cataloguesearch.h"
#include "catalogue_files.h"

#include <gtest/gtest.h>

namespace {

// The program's folder is <root>/build, the installed data folder <root>/share.
std::optional<std::string> FoundTranslation(const QTemporaryDir& root, std::string_view code)
{
    const std::optional<kavlo::TranslationTable> table =
        FindCatalogue({root.filePath("build"), root.filePath("share")}, code);
    // A table without the probe entry counts as nothing found.
    if (!table || !table->count("probe"))
        return std::nullopt;
    return table->at("probe");
}

} // namespace

TEST(CatalogueSearch, FindsEachListedPlace)
{
    // A full code falls back to its language: "de-AT" finds kavlo.de.po, and "de_DE.UTF-8" matches
    // de_DE without its encoding. The reverse does not hold, so "de" passes over kavlo.de_DE.po. A
    // code containing path parts finds nothing, even with a German file in place.
    const struct {
        const char* file;
        const char* code;
        bool found;
    } cases[] = {
        {"build/de/kavlo.po", "de", true},
        {"build/de_DE/kavlo.po", "de_DE", true},
        {"build/de/kavlo.po", "de_DE", true},
        {"build/kavlo.de.po", "de_DE", true},
        {"build/kavlo.de_DE.po", "de_DE.UTF-8", true},
        {"build/languages/kavlo.de.po", "de-AT", true},
        {"build/languages/kavlo.es_419.po", "es_419", true},
        {"build/languages/de/kavlo.po", "de", true},
        {"build/locale/de/LC_MESSAGES/kavlo.po", "de_DE", true},
        {"share/languages/kavlo.de.po", "de", true},
        {"share/de/kavlo.po", "de", true},
        {"build/kavlo.po", "de", false},
        {"build/languages/de.po", "de", false},
        {"build/languages/kavlo.fr.po", "de", false},
        {"build/languages/kavlo.de_DE.po", "de", false},
        {"kavlo.de.po", "de", false},
        {"build/languages/kavlo.de.po", "de/../..", false},
        {"build/languages/kavlo.de.po", "C", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " for " + c.code);
        // A new folder for each case, so that no earlier file can be found instead.
        const QTemporaryDir root;
        ASSERT_TRUE(WriteFile(root.filePath(c.file), MinimalCatalogue("probe", "Probe", "Sonde")));
        EXPECT_EQ(FoundTranslation(root, c.code).has_value(), c.found);
    }
}

TEST(CatalogueSearch, ProgramFolderAndFullCodeComeFirstAndBrokenOnesArePassedOver)
{
    // Each row is asked for "de_DE". In the third, the regional file is broken, so the search goes
    // on to the language file; in the fourth it goes on from the program's folder to the shared
    // one.
    const struct {
        std::vector<std::pair<const char*, const char*>> files; // file, translation ("" for a broken file)
        const char* expected;
    } cases[] = {
        {{{"share/languages/kavlo.de.po", "installed"}, {"build/languages/kavlo.de.po", "beside"}}, "beside"},
        {{{"build/languages/kavlo.de.po", "language"}, {"build/languages/kavlo.de_DE.po", "region"}}, "region"},
        {{{"build/languages/kavlo.de_DE.po", ""}, {"build/languages/kavlo.de.po", "language"}}, "language"},
        {{{"build/languages/kavlo.de.po", ""}, {"share/languages/kavlo.de.po", "installed"}}, "installed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const QTemporaryDir root;
        // The broken file ends inside a quoted string, so it exists and can be opened but does not
        // parse.
        for (const auto& [file, translation] : c.files)
            ASSERT_TRUE(WriteFile(root.filePath(file),
                *translation ? MinimalCatalogue("probe", "Probe", translation) : QByteArray("msgid \"broken")));
        EXPECT_EQ(FoundTranslation(root, "de_DE"), c.expected);
    }
}

TEST(CatalogueSearch, RelativeOrEmptyFoldersAreNotSearched)
{
    // Neither an empty name nor "build" is an absolute path, so no candidate is left.
    EXPECT_TRUE(CatalogueCandidates({"", "build"}, "de").isEmpty());
    for (const QString& candidate : CatalogueCandidates({"/opt/kavlo", "share"}, "de_DE"))
        EXPECT_TRUE(candidate.startsWith("/opt/kavlo/")) << candidate.toStdString();
}
