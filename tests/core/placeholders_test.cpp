/*
 * Checks that arguments replace numbered placeholders in whatever order a translation puts them,
 * and that an unsuitable translation gives way to the default text.
 */
#include "core/i18n/placeholders.h"

#include <gtest/gtest.h>

namespace {

constexpr kavlo::Message kUsed{"test.rs_used", "%1 of %2 addresses used (%3%)"};

class Placeholders : public ::testing::Test {
protected:
    // Runs after each test, even a failed one, so no translation leaks into the next.
    ~Placeholders() override { kavlo::InstallTranslations({}); }

    static void Translate(const char* text) { kavlo::InstallTranslations({{std::string(kUsed.id), text}}); }
};

TEST_F(Placeholders, FillsEachOnceInTheTranslationsOrder)
{
    EXPECT_EQ(kavlo::WithArguments(kUsed, {"228", "256", "89.06"}), "228 of 256 addresses used (89.06%)");
    Translate("(%3 %) %2: %1");
    EXPECT_EQ(kavlo::WithArguments(kUsed, {"228", "256", "89,06"}), "(89,06 %) 256: 228");
    // An argument is written as it is, never read for placeholders.
    EXPECT_EQ(kavlo::WithArguments(kUsed, {"%2", "%1", "%"}), "(% %) %1: %2");
}

TEST_F(Placeholders, PassesOverATranslationThatDoesNotNameEachOnce)
{
    // Refused are a missing number, a repeated one, and one beyond the default's three.
    for (const char* translation : {"%1 von %2", "%1 %1 %2 %3", "%1 %2 %3 %4", "%1 %2"}) {
        SCOPED_TRACE(translation);
        Translate(translation);
        EXPECT_EQ(kavlo::WithArguments(kUsed, {"1", "2", "3"}), "1 of 2 addresses used (3%)");
    }
}

} // namespace
