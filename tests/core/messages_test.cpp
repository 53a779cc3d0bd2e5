/*
 * Checks message lookup: the declared default, a translation put over it, and the default again
 * where a translation is absent or does not fit. Installed translations are shared state, so the
 * tests that need some hold them in a scope that clears them.
 */
#include "core/i18n/kvlang.h"

#include <gtest/gtest.h>

namespace {

// Clears the table on leaving, even after a failed assertion. It does not bring back an earlier
// table, so scopes must not be nested.
struct TranslationScope {
    explicit TranslationScope(kavlo::TranslationTable table) { kavlo::InstallTranslations(std::move(table)); }
    ~TranslationScope() { kavlo::InstallTranslations({}); }
};

} // namespace

TEST(Messages, DefaultsAsDeclared)
{
    EXPECT_EQ(kavlo::Text(kvlang::rs_invalid_input), "< invalid input >");
    EXPECT_EQ(kavlo::Text(kvlang::rs_class), "Class: ");
    EXPECT_EQ(kvlang::LimitedTo(1024), "Limited to 1024");
}

TEST(Messages, PartialTranslationLeavesOthersAtDefault)
{
    TranslationScope german(kavlo::TranslationTable{{"kvlang.rs_incorrect_data", "Falsche Daten"}});
    EXPECT_EQ(kavlo::Text(kvlang::rs_incorrect_data), "Falsche Daten");
    EXPECT_EQ(kavlo::Text(kvlang::rs_single_host), "Single host");
}

TEST(Messages, LimitedToIgnoresTranslationsThatAreNotOneIntegerPlaceholder)
{
    // A translation is used only with exactly one %d and no other percent sign. "100% von %d"
    // fails on its stray percent sign, and then the default text takes the number.
    const struct {
        const char* translation;
        const char* expected;
    } cases[] = {
        {"Begrenzt auf %d", "Begrenzt auf 1024"},
        {"%d max", "1024 max"},
        {"Begrenzt auf %s", "Limited to 1024"},
        {"%n%d", "Limited to 1024"},
        {"%d %d", "Limited to 1024"},
        {"100% von %d", "Limited to 1024"},
        {"kein Platzhalter", "Limited to 1024"},
        {"%", "Limited to 1024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        TranslationScope scope(kavlo::TranslationTable{{"kvlang.rs_limited_to_x", c.translation}});
        EXPECT_EQ(kvlang::LimitedTo(1024), c.expected);
    }
}

TEST(Messages, CaptionsLoseTheirKeyboardLetter)
{
    // A single & marks the letter after it and is dropped, also at the end; && stands for one &
    // that is shown.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"IP-A&dresse", "IP-Adresse"},
        {"&Mask", "Mask"},
        {"Hosts && Subnets", "Hosts & Subnets"},
        {"Copy &all && more", "Copy all & more"},
        {"Trailing &", "Trailing "},
        {"Plain", "Plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kavlo::WithoutMnemonic(c.caption), c.shown) << c.caption;
}
