/*
 * Checks UTF-8 validation and character counting against fixed answers and against a second,
 * independent check. A table of chosen byte sequences fixes the verdicts at the limits of the
 * grammar, and a pair of exhaustive loops compares both checks on short sequences. Those loops
 * stop at three bytes, so complete four-byte characters are judged by the table alone.
 */
#include "core/i18n/utf8.h"
#include "tests/reference/utf8reference.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8Text, FollowsTheGrammarAtItsEdges)
{
    // Many rows come in pairs on either side of a limit: ED 9F BF is U+D7FF and valid, while ED A0
    // 80 would be U+D800, a surrogate.
    const struct {
        const char* name;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII", "Kavlo 14.10", true},
        {"two bytes", "\xC3\xBC", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"last before the surrogates", "\xED\x9F\xBF", true},
        {"first after the surrogates", "\xEE\x80\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"overlong NUL", std::string("\xC0\x80", 2), false},
        {"overlong two bytes", "\xC1\xBF", false},
        {"overlong three bytes", "\xE0\x9F\xBF", false},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
        {"first surrogate", "\xED\xA0\x80", false},
        {"last surrogate", "\xED\xBF\xBF", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"byte FF", "\xFF", false},
        {"lone continuation", "a\x80", false},
        {"cut off at the end", "ung\xC3", false},
        {"three bytes cut off at the end", "\xE2\x82", false},
        {"continuation missing inside", "\xE2\x82z", false},
        {"Latin-1", "ung\xFCltig", false},
        {"Shift_JIS with a backslash second byte", "\x81\x5C", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kavlo::IsUtf8Text(c.bytes), c.valid);
    }
}

// Every sequence of up to three bytes that opens with a byte above ASCII,
// against a check that decodes by bit patterns instead of a table.
TEST(Utf8Text, AgreesWithADecodingCheckOnEveryShortSequence)
{
    std::string bytes(3, '\0');
    for (unsigned first = 0x80; first <= 0xFF; ++first) {
        bytes[0] = static_cast<char>(first);
        for (unsigned second = 0; second <= 0xFF; ++second) {
            bytes[1] = static_cast<char>(second);
            // The two-byte form is checked before the third byte varies. ASSERT ends the test at
            // the first mismatch, so one wrong rule cannot report failures for up to 128 * 65536
            // sequences.
            ASSERT_EQ(kavlo::IsUtf8Text(bytes.substr(0, 2)), reference::IsUtf8(bytes.substr(0, 2)))
                << first << ' ' << second;
            for (unsigned third = 0; third <= 0xFF; ++third) {
                bytes[2] = static_cast<char>(third);
                ASSERT_EQ(kavlo::IsUtf8Text(bytes), reference::IsUtf8(bytes)) << first << ' ' << second << ' ' << third;
            }
        }
    }
}

TEST(Utf8Text, CountsCharactersNotBytes)
{
    EXPECT_EQ(kavlo::Utf8CharacterCount(""), 0u);
    EXPECT_EQ(kavlo::Utf8CharacterCount("ab"), 2u);
    // Nine bytes, as 2 + 3 + 4, make three characters.
    EXPECT_EQ(kavlo::Utf8CharacterCount("\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80"), 3u);
}
