#include "core/i18n/cataloguesearch.h"
#include "tests/core/catalogue_files.h"

#include <gtest/gtest.h>

using testfiles::MinimalCatalogue;
using testfiles::TTemporaryFolder;
using testfiles::WriteFile;

namespace {

// The program's folder is <root>/build, the installed data folder <root>/share.
std::optional<std::string> FoundTranslation(const TTemporaryFolder& root, std::string_view code)
{
    const std::optional<kavlo::TranslationTable> table =
        kavlo::FindCatalogue({root.FilePath("build"), root.FilePath("share")}, code);
    if (!table || !table->count("probe"))
        return std::nullopt;
    return table->at("probe");
}

} // namespace

TEST(CatalogueSearch, FindsEachListedPlace)
{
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
        const TTemporaryFolder root;
        ASSERT_TRUE(WriteFile(root.FilePath(c.file), MinimalCatalogue("probe", "Probe", "Sonde")));
        EXPECT_EQ(FoundTranslation(root, c.code).has_value(), c.found);
    }
}

TEST(CatalogueSearch, ProgramFolderAndFullCodeComeFirstAndBrokenOnesArePassedOver)
{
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
        const TTemporaryFolder root;
        for (const auto& [file, translation] : c.files)
            ASSERT_TRUE(WriteFile(root.FilePath(file),
                *translation ? MinimalCatalogue("probe", "Probe", translation) : std::string("msgid \"broken")));
        EXPECT_EQ(FoundTranslation(root, "de_DE"), c.expected);
    }
}

TEST(CatalogueSearch, OnlyAbsoluteFoldersAreSearchedAndEachOnce)
{
    EXPECT_TRUE(kavlo::CatalogueCandidates({"", "build", "./share"}, "de").empty());
    const std::vector<kavlo::TCatalogueCandidate> once = kavlo::CatalogueCandidates({"/opt/kavlo"}, "de_DE");
    ASSERT_FALSE(once.empty());
    for (const kavlo::TCatalogueCandidate& candidate : once)
        EXPECT_EQ(candidate.folder, "/opt/kavlo");
    EXPECT_EQ(
        kavlo::CatalogueCandidates({"/opt/kavlo", "share", "/opt//kavlo/", "/opt/./kavlo/bin/.."}, "de_DE"), once);
}

// A front end without Qt: one call finds, reads and installs.
TEST(CatalogueSearch, LoadCatalogueInstallsTheTextsOrTheDefaults)
{
    const TTemporaryFolder root;
    ASSERT_TRUE(WriteFile(root.FilePath("languages/kavlo.de.po"), MinimalCatalogue("probe", "Probe", "Sonde")));
    const kavlo::Message probe{"probe", "Probe"};
    EXPECT_TRUE(kavlo::LoadCatalogue("de_DE.UTF-8", {root.Path()}));
    EXPECT_EQ(kavlo::Text(probe), "Sonde");
    EXPECT_FALSE(kavlo::LoadCatalogue("fr", {root.Path()}));
    EXPECT_EQ(kavlo::Text(probe), "Probe");
    EXPECT_TRUE(kavlo::LoadCatalogue("de", {root.Path()}));
    EXPECT_FALSE(kavlo::LoadCatalogue("../de", {root.Path()}));
    EXPECT_EQ(kavlo::Text(probe), "Probe");
}
