#include "app/pocatalogue.h"
#include "catalogue_files.h"

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>

TEST(PoCatalogue, KeepsOnlyTranslatedEntriesWithAContext)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("kavlo.de.po");
    ASSERT_TRUE(WriteFile(path, R"(msgid ""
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
)"));
    const std::optional<std::vector<PoEntry>> entries = ReadPoEntries(path);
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
    const QTemporaryDir folder;
    const QString path = folder.filePath("kavlo.de.po");
    const QByteArray entry = MinimalCatalogue("a", "A", "B");
    static constexpr char kTypedNul[] = "msgctxt \"a\"\nmsgid \"A\"\nmsgstr \"B\0C\"\n";
    const struct {
        const char* name;
        QByteArray bytes;
        std::size_t entries; // 0: refused
    } cases[] = {
        {"typed NUL in a text", QByteArray(kTypedNul, sizeof kTypedNul - 1), 0},
        {"escaped NUL", MinimalCatalogue("a", "A", "B\\0C"), 0},
        {"octal escape of three zeros", MinimalCatalogue("a", "A", "B\\0001"), 0},
        {"octal escape whose low byte is NUL", MinimalCatalogue("a", "A", "B\\400"), 0},
        {"hex escape whose low byte is NUL", MinimalCatalogue("a", "A", "B\\x100"), 0},
        {"NUL in the original", MinimalCatalogue("a", "A\\x00", "B"), 0},
        {"entries of a second domain", entry + "\ndomain \"other\"\n" + entry.mid(entry.indexOf("msgctxt")), 0},
        {"all entries in another domain", "domain \"kavlo\"\n" + entry, 0},
        {"escaped backslash before a zero", MinimalCatalogue("a", "A", "B\\\\0"), 1},
        {"escapes that are not NUL", MinimalCatalogue("a", "A", "\\x41\\01\\x0C"), 1},
        {"escaped NUL in a comment", "# \"\\0\"\n" + entry, 1},
        {"the default domain named", "domain \"messages\"\n" + entry, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFile(path, c.bytes));
        const std::optional<std::vector<PoEntry>> entries = ReadPoEntries(path);
        if (c.entries == 0) {
            EXPECT_FALSE(entries);
        } else {
            ASSERT_TRUE(entries);
            EXPECT_EQ(entries->size(), c.entries);
        }
    }
}

TEST(PoCatalogue, NeverReadsStandardInputOrRelativeNames)
{
    for (const char* path : {"-", "/dev/stdin", "", "kavlo.de.po"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ReadPoCatalogue(QString::fromLatin1(path)));
    }
    EXPECT_FALSE(ParsePoFile("-"));
}

static void IgnoreLeaksFromHere()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
}

// The library's fatal error leaves it unusable, so this runs in a child.
TEST(PoCatalogueDeathTest, FatalErrorOfTheLibraryIsLeftAndTheLibraryNotUsedAgain)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir folder;
    const QString directory = folder.filePath("kavlo.de.po");
    const QString valid = folder.filePath("valid.po");
    ASSERT_TRUE(QDir().mkpath(directory));
    ASSERT_TRUE(WriteFile(valid, MinimalCatalogue("a", "A", "B")));
    ASSERT_TRUE(ParsePoFile(QFile::encodeName(valid).constData()));
    EXPECT_EXIT(
        {
            // Leaving the read by longjmp abandons the library's allocations by design.
            IgnoreLeaksFromHere();
            const bool fatalLeft = !ParsePoFile(QFile::encodeName(directory).constData());
            const bool notUsedAgain = !ParsePoFile(QFile::encodeName(valid).constData());
            std::exit(fatalLeft && notUsedAgain ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
