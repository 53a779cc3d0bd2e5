#include "core/i18n/cataloguefile.h"
#include "tests/core/catalogue_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using testfiles::TTemporaryFolder;
using testfiles::WriteFile;

namespace {

// A folder "listed" holding languages/kavlo.de.po, and a folder "elsewhere"
// that only a followed link would reach.
class CatalogueFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.IsValid());
        ASSERT_TRUE(WriteFile(Listed() + "/languages/kavlo.de.po", "listed"));
        ASSERT_TRUE(WriteFile(Elsewhere() + "/kavlo.po", "elsewhere"));
        ASSERT_TRUE(WriteFile(Elsewhere() + "/languages/kavlo.de.po", "elsewhere"));
    }

    std::string Listed() const { return FRoot.FilePath("listed"); }
    std::string Elsewhere() const { return FRoot.FilePath("elsewhere"); }

    TTemporaryFolder FRoot;
};

} // namespace

TEST_F(CatalogueFile, ReadsARegularFileBelowTheFolder)
{
    EXPECT_EQ(kavlo::ReadCatalogueFile(Listed(), "languages/kavlo.de.po"), "listed");
    // The listed folder itself is the program's to choose, link or not.
    std::filesystem::create_directory_symlink(Listed(), FRoot.FilePath("linked"));
    EXPECT_EQ(kavlo::ReadCatalogueFile(FRoot.FilePath("linked"), "languages/kavlo.de.po"), "listed");
}

TEST_F(CatalogueFile, NoLinkBelowTheFolderIsFollowed)
{
    namespace fs = std::filesystem;
    fs::create_directory_symlink(Elsewhere(), Listed() + "/de");
    fs::create_directory_symlink(Elsewhere(), Listed() + "/locale");
    fs::create_directories(Listed() + "/languages/xx");
    fs::create_symlink(Elsewhere() + "/kavlo.po", Listed() + "/languages/xx/kavlo.po");
    const struct {
        const char* name;
        const char* relative;
    } cases[] = {
        {"a linked folder first", "de/kavlo.po"},
        {"a linked folder first, deeper", "locale/languages/kavlo.de.po"},
        {"a linked file last", "languages/xx/kavlo.po"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(kavlo::ReadCatalogueFile(Listed(), c.relative));
    }
}

TEST_F(CatalogueFile, RefusesWhatIsNotASmallRegularFileBelowAnAbsoluteFolder)
{
    ASSERT_EQ(::mkfifo((Listed() + "/languages/fifo.po").c_str(), 0600), 0);
    ASSERT_TRUE(WriteFile(Listed() + "/languages/largest.po", std::string(kavlo::kMaxCatalogueBytes, '#')));
    ASSERT_TRUE(WriteFile(Listed() + "/languages/oversized.po", std::string(kavlo::kMaxCatalogueBytes + 1, '#')));
    EXPECT_TRUE(kavlo::ReadCatalogueFile(Listed(), "languages/largest.po"));
    const struct {
        std::string folder;
        const char* relative;
    } cases[] = {
        {Listed(), "languages/fifo.po"},
        {Listed(), "languages/oversized.po"},
        {Listed(), "languages"},
        {Listed(), "languages/missing.po"},
        {Listed(), "../elsewhere/kavlo.po"},
        {Listed(), "./languages/kavlo.de.po"},
        {Listed(), "languages//kavlo.de.po"},
        {Listed(), "/languages/kavlo.de.po"},
        {Listed(), ""},
        {"listed", "languages/kavlo.de.po"},
        {"", "-"},
        {"/dev", "stdin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder + " and " + c.relative);
        EXPECT_FALSE(kavlo::ReadCatalogueFile(c.folder, c.relative));
    }
}
