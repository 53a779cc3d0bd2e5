/*
 * Checks how the language of the user interface is chosen from untidy input. CheckLanguageCode
 * sorts a text into a language, the default texts or nothing usable; ChooseLanguage applies such a
 * verdict to the command line, the environment and the system, in that order. LanguageArgument
 * supplies the command-line part, and LanguageOf shortens a code that has a region.
 */
#include "core/i18n/languagecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kavlo::lkDefaultTexts;
using kavlo::lkLanguage;
using kavlo::lkNone;

TEST(LanguageCode, AcceptsOnlyPlainTagsAfterDroppingCodesetAndModifier)
{
    const std::string overlong(300, 'd');
    // A code is two or three letters, optionally followed by "_" or "-" and a region of two
    // letters or three digits. What follows "." or "@" is cut off first, so "de_DE.UTF-8@euro"
    // leaves "de_DE". "C" and "POSIX" ask for the default texts and are case-sensitive.
    const struct {
        // The text is a std::string because one row contains a null character. Built with its
        // length of 4 it stays whole and is refused; read as a C string it would end after "de"
        // and pass.
        std::string text;
        kavlo::TLanguageKind kind;
        std::string_view code;
    } cases[] = {
        {"de", lkLanguage, "de"},
        {"deu", lkLanguage, "deu"},
        {"de_DE", lkLanguage, "de_DE"},
        {"de-DE", lkLanguage, "de-DE"},
        {"es_419", lkLanguage, "es_419"},
        {"de_DE.UTF-8", lkLanguage, "de_DE"},
        {"de_DE.UTF-8@euro", lkLanguage, "de_DE"},
        {"de_DE@euro", lkLanguage, "de_DE"},
        {"C", lkDefaultTexts, ""},
        {"C.UTF-8", lkDefaultTexts, ""},
        {"POSIX", lkDefaultTexts, ""},
        {"", lkNone, ""},
        {"d", lkNone, ""},
        {"deut", lkNone, ""},
        {"de_", lkNone, ""},
        {"de_D", lkNone, ""},
        {"de_DEU", lkNone, ""},
        {"es_41", lkNone, ""},
        {"es_4a9", lkNone, ""},
        {"de_DE_x", lkNone, ""},
        {"d1", lkNone, ""},
        {"../../etc", lkNone, ""},
        {"de/../..", lkNone, ""},
        {"de/", lkNone, ""},
        {"/de", lkNone, ""},
        {".de", lkNone, ""},
        {"de\\x", lkNone, ""},
        {" de", lkNone, ""},
        {"-", lkNone, ""},
        {std::string("de\0x", 4), lkNone, ""},
        {overlong, lkNone, ""},
        {"d\xC3\xA9", lkNone, ""}, // "dé"
        {"\xEF\xBD\x84\xEF\xBD\x85", lkNone, ""}, // full-width "de"
        {"c", lkNone, ""},
        {"posix", lkNone, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const kavlo::TLanguageCode checked = kavlo::CheckLanguageCode(c.text);
        EXPECT_EQ(checked.kind, c.kind);
        EXPECT_EQ(checked.code, c.code);
    }
}

TEST(LanguageCode, LanguageOfDropsTheRegion)
{
    EXPECT_EQ(kavlo::LanguageOf("de_DE"), "de");
    EXPECT_EQ(kavlo::LanguageOf("es-419"), "es");
    EXPECT_EQ(kavlo::LanguageOf("ast"), "ast");
}

TEST(LanguageCode, LastLanguageOptionWithAnArgumentCounts)
{
    // The last option that has an argument counts, so a bare "--lang" at the end does not undo an
    // earlier "-l de". "--lang" and "--LANG" match, "--Lang" and "--lang=de" do not. These vectors
    // lack the null pointer that ends a real argv, so the function has to go by the count.
    const struct {
        std::vector<const char*> argv;
        std::string_view code;
    } cases[] = {
        {{"kavlo"}, ""}, {{"kavlo", "--lang", "de"}, "de"}, {{"kavlo", "-l", "de"}, "de"},
        {{"kavlo", "--LANG", "de"}, "de"}, {{"kavlo", "--Lang", "de"}, ""}, {{"kavlo", "--lang=de"}, ""},
        {{"kavlo", "--lang"}, ""}, {{"kavlo", "--lang", "fr", "-l", "de"}, "de"},
        {{"kavlo", "-l", "de", "--lang"}, "de"}, {{"--lang", "de"}, ""}, // argv[0] is the program, never an option
    };
    for (const auto& c : cases) {
        // The row with just the program name has no second element, hence the size check before
        // argv[1].
        SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "(none)");
        EXPECT_EQ(kavlo::LanguageArgument(static_cast<int>(c.argv.size()), c.argv.data()), c.code);
    }
}

TEST(LanguageCode, FirstUsableSourceWins)
{
    // An unusable source is passed over, so "../../etc" gives way to fr_FR. "C" and "POSIX" are
    // answers in their own right: they end the search with the default texts, even though a later
    // source names a language.
    const struct {
        std::string_view commandLine, environment, system;
        kavlo::TLanguageKind kind;
        std::string_view code;
    } cases[] = {
        {"de", "fr_FR.UTF-8", "es_ES", lkLanguage, "de"},
        {"", "fr_FR.UTF-8", "es_ES", lkLanguage, "fr_FR"},
        {"", "", "es_ES", lkLanguage, "es_ES"},
        {"../../etc", "fr_FR.UTF-8", "es_ES", lkLanguage, "fr_FR"},
        {"de/../..", "", "es_ES", lkLanguage, "es_ES"},
        {"C", "fr_FR.UTF-8", "es_ES", lkDefaultTexts, ""},
        {"", "POSIX", "es_ES", lkDefaultTexts, ""},
        {"x", "y", "z", lkNone, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + "|" + std::string(c.environment));
        const kavlo::TLanguageCode chosen = kavlo::ChooseLanguage(c.commandLine, c.environment, c.system);
        EXPECT_EQ(chosen.kind, c.kind);
        EXPECT_EQ(chosen.code, c.code);
    }
}
