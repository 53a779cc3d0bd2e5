#include "core/i18n/pocatalogue.h"
#include "tests/core/catalogue_files.h"

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>

using kavlo::ParsePoCatalogue;
using kavlo::TPoEntry;
using testfiles::CatalogueEntry;
using testfiles::CatalogueHeader;
using testfiles::MinimalCatalogue;

TEST(PoCatalogue, KeepsOnlyTranslatedEntriesWithAContext)
{
    const std::optional<std::vector<TPoEntry>> entries = ParsePoCatalogue(R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgctxt "kept"
msgid "Kept"
msgstr "Behalten"

msgctxt "kept.multiline"
msgid "Two "
"lines"
msgstr "Zwei "
"Zeilen"

#, fuzzy
msgctxt "fuzzy"
msgid "Fuzzy"
msgstr "Unscharf"

msgctxt "untranslated"
msgid "Untranslated"
msgstr ""

msgid "No context"
msgstr "Kein Kontext"

msgctxt "plural"
msgid "One"
msgid_plural "Many"
msgstr[0] "Eins"
msgstr[1] "Viele"

#~ msgctxt "obsolete"
#~ msgid "Obsolete"
#~ msgstr "Veraltet"
)");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].context, "kept");
    EXPECT_EQ((*entries)[0].original, "Kept");
    EXPECT_EQ((*entries)[0].translation, "Behalten");
    EXPECT_EQ((*entries)[1].translation, "Zwei Zeilen");
}

// The library hands texts out as C strings and visits one domain only, so
// these would read cut short or in part; each is refused as a whole.
TEST(PoCatalogue, CataloguesThatWouldReadInPartAreRefused)
{
    const std::string entry = CatalogueEntry("a", "A", "B");
    const struct {
        const char* name;
        std::string bytes;
        std::size_t entries; // 0: refused
    } cases[] = {
        {"typed NUL in a text", CatalogueHeader() + CatalogueEntry("a", "A", std::string("B\0C", 3)), 0},
        {"escaped NUL", MinimalCatalogue("a", "A", "B\\0C"), 0},
        {"octal escape of three zeros", MinimalCatalogue("a", "A", "B\\0001"), 0},
        {"octal escape whose low byte is NUL", MinimalCatalogue("a", "A", "B\\400"), 0},
        {"hex escape whose low byte is NUL", MinimalCatalogue("a", "A", "B\\x100"), 0},
        {"NUL in the original", MinimalCatalogue("a", "A\\x00", "B"), 0},
        // The library joins a line ending in a backslash to the next before
        // it reads escapes, so this backslash escapes the zero.
        {"escaped NUL across a continued line", MinimalCatalogue("a", "A", "B\\\\\n0C"), 0},
        {"escaped NUL across two continued lines", MinimalCatalogue("a", "A", "B\\\\\n\\\n0C"), 0},
        {"entries of a second domain", CatalogueHeader() + entry + "\ndomain \"other\"\n" + entry, 0},
        {"all entries in another domain", "domain \"kavlo\"\n" + entry, 0},
        {"escaped backslash before a zero", MinimalCatalogue("a", "A", "B\\\\0"), 1},
        {"escapes that are not NUL", MinimalCatalogue("a", "A", "\\x41\\01\\x0C"), 1},
        {"a continued line", MinimalCatalogue("a", "A", "B\\\nC"), 1},
        {"escaped NUL in a comment", "# \"\\0\"\n" + MinimalCatalogue("a", "A", "B"), 1},
        {"the default domain named", "domain \"messages\"\n" + entry, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::vector<TPoEntry>> entries = ParsePoCatalogue(c.bytes);
        if (c.entries == 0) {
            EXPECT_FALSE(entries);
        } else {
            ASSERT_TRUE(entries);
            EXPECT_EQ(entries->size(), c.entries);
        }
    }
}

// The library decodes in the charset the header names, and the escape check
// reads UTF-8: only catalogues where the two agree are read, and every text
// taken must be UTF-8 once its escapes are decoded.
TEST(PoCatalogue, OnlyUtf8CataloguesAreRead)
{
    const std::string entry = CatalogueEntry("a", "A", "Ü");
    const struct {
        const char* name;
        std::string bytes;
        bool read;
    } cases[] = {
        {"UTF-8 header", CatalogueHeader("UTF-8") + entry, true},
        {"lower-case utf-8 header", CatalogueHeader("utf-8") + entry, true},
        {"no header", entry, true},
        {"header without a charset", "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n" + entry, true},
        {"Latin-1 header and bytes", CatalogueHeader("ISO-8859-1") + CatalogueEntry("a", "A", "\xDC"), false},
        {"Latin-1 header, ASCII texts", CatalogueHeader("ISO-8859-1") + CatalogueEntry("a", "A", "B"), false},
        {"template charset", CatalogueHeader("CHARSET") + CatalogueEntry("a", "A", "B"), false},
        {"Latin-1 bytes without a header", CatalogueEntry("a", "A", "\xDC"), false},
        {"character cut off at the end", CatalogueHeader() + entry + "# \xC3", false},
        {"overlong form", CatalogueHeader() + CatalogueEntry("a", "A", "\xC0\xAF"), false},
        {"surrogate", CatalogueHeader() + CatalogueEntry("a", "A", "\xED\xA0\x80"), false},
        {"escape that makes a byte not UTF-8", CatalogueHeader() + CatalogueEntry("a", "A", "\\xFF"), false},
        {"escapes that make UTF-8", CatalogueHeader() + CatalogueEntry("a", "A", "\\303\\234"), true},
        // 81 5C is one character there, so the backslash after it opens \0.
        {"Shift_JIS hiding an escaped NUL", CatalogueHeader("Shift_JIS") + CatalogueEntry("a", "A", "B\x81\\\\0C"),
            false},
        {"BIG5 hiding an escaped NUL", CatalogueHeader("BIG5") + CatalogueEntry("a", "A", "B\xA1\\\\0C"), false},
        {"Shift_JIS header, ASCII texts", CatalogueHeader("Shift_JIS") + CatalogueEntry("a", "A", "B"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::vector<TPoEntry>> entries = ParsePoCatalogue(c.bytes);
        EXPECT_EQ(entries.has_value(), c.read);
        if (entries && !entries->empty()) {
            EXPECT_TRUE(entries->back().translation == "Ü" || entries->back().translation == "B");
        }
    }
}

TEST(PoCatalogue, OverlongTranslationsAreSkippedAndTheRestKept)
{
    std::string longest;
    for (std::size_t i = 0; i < kavlo::kMaxTranslationCharacters; ++i)
        longest += "ü"; // two bytes each: the limit counts characters
    const std::string tooLong(kavlo::kMaxTranslationCharacters + 1, 'a');
    const std::optional<std::vector<TPoEntry>> entries =
        ParsePoCatalogue(CatalogueHeader() + CatalogueEntry("longest", "Longest", longest)
                         + CatalogueEntry("too.long", "Too long", tooLong) + CatalogueEntry("short", "Short", "Kurz"));
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].context, "longest");
    EXPECT_EQ((*entries)[1].context, "short");
}

TEST(PoCatalogue, NeverReadsStandardInput)
{
    EXPECT_FALSE(kavlo::ParsePoFile("-"));
    EXPECT_FALSE(kavlo::ParsePoFile(nullptr));
}

static void IgnoreLeaksFromHere()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
}

// The library's fatal error leaves it unusable, so this runs in a child.
// The child starts the test afresh and leaves by exit, which runs no
// destructor: it must remove its files itself. It makes them inside ours,
// through TMPDIR, so that what it leaves behind shows here.
TEST(PoCatalogueDeathTest, FatalErrorOfTheLibraryIsLeftAndTheLibraryNotUsedAgain)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testfiles::TTemporaryFolder sandbox;
    ASSERT_TRUE(sandbox.IsValid());
    const char* const savedTemporary = std::getenv("TMPDIR");
    const std::string restoredTemporary = savedTemporary ? savedTemporary : "";
    ::setenv("TMPDIR", sandbox.Path().c_str(), 1);
    const testfiles::TTemporaryFolder folder;
    const std::string directory = folder.FilePath("kavlo.de.po");
    const std::string valid = folder.FilePath("valid.po");
    ASSERT_TRUE(std::filesystem::create_directory(directory));
    ASSERT_TRUE(testfiles::WriteFile(valid, MinimalCatalogue("a", "A", "B")));
    ASSERT_TRUE(kavlo::ParsePoFile(valid.c_str()));
    EXPECT_EXIT(
        {
            // Leaving the read by longjmp abandons the library's allocations by design.
            IgnoreLeaksFromHere();
            const bool fatalLeft = !kavlo::ParsePoFile(directory.c_str());
            const bool notUsedAgain = !kavlo::ParsePoFile(valid.c_str());
            sandbox.Remove();
            std::exit(fatalLeft && notUsedAgain ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    if (savedTemporary)
        ::setenv("TMPDIR", restoredTemporary.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(sandbox.Path()))
        ++left;
    EXPECT_EQ(left, 1u) << "the child left its folder in " << sandbox.Path();
}
