/*
 * Checks reading numbers from text and writing them back under different decimal separators.
 * Reading has three outcomes: a value, a fallback for text that is no number, and an empty
 * optional for a number beyond the doubles. ParseValue falls back to 0, while TextToFloatDef takes
 * the fallback from its caller. Writing has one form, six decimals without grouping, and needs no
 * failure.
 */
#include "core/numbers/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using kavlo::FormatValue;
using kavlo::ParseValue;
using kavlo::TextToFloatDef;
using kavlo::TNumberSeparators;

namespace {

// The decimal separator comes first, then the thousands separator. Reading refuses the second one
// even where it is in its proper place.
constexpr TNumberSeparators kEnglish{".", ","};
constexpr TNumberSeparators kGerman{",", "."};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ReadCase {
    const char* text;
    double value;
};

// The reason serves as the trace, because some of the texts are empty or do not print.
struct RejectCase {
    const char* text;
    const char* why;
};

} // namespace

TEST(NumberText, ReadsNumbersUnderPointSeparator)
{
    // Blanks and tabs are accepted in front, and either side of the separator may lack digits. The
    // values are compared exactly, so each must be the double nearest to the decimal text.
    const ReadCase cases[] = {
        {"12.5", 12.5},
        {" 7", 7},
        {"\t7", 7},
        {"1e3", 1000},
        {".5", 0.5},
        {"5.", 5},
        {"+2", 2},
        {"-2.5E-1", -0.25},
        {"0", 0},
        {"007", 7},
        {"1E+2", 100},
        {"-0.000001", -0.000001},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"0.1", 0.1},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const auto result = ParseValue(text, kEnglish);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, value);
    }
}

TEST(NumberText, ReadsNumbersUnderCommaSeparator)
{
    const ReadCase cases[] = {
        {"12,5", 12.5},
        {" 7", 7},
        {"1e3", 1000},
        {",5", 0.5},
        {"5,", 5},
        {"+2", 2},
        {"-2,5E-1", -0.25},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const auto result = ParseValue(text, kGerman);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, value);
    }
}

TEST(NumberText, TextsThatAreNotNumbersGiveTheFallback)
{
    const RejectCase english[] = {
        {"", "empty"},
        {"abc", "letters"},
        {"1,000", "thousands separator"},
        {"7 ", "trailing blank"},
        {"-", "lone sign"},
        {"+", "lone sign"},
        {".", "no digit"},
        {"1.2.3", "second point"},
        {"1e", "exponent without digits"},
        {"1e+", "exponent without digits"},
        {"e5", "no mantissa"},
        {"+-1", "two signs"},
        {"0x10", "hexadecimal"},
        {"inf", "infinity"},
        {"nan", "NaN"},
        {"Nan", "what NaN is written as"},
        {"< invalid input >", "the message"},
        {"\xd9\xa3", "Arabic-Indic digit"},
        {" \n7", "newline is no blank"},
        {"1 000", "inner blank"},
    };
    for (const auto& [text, why] : english) {
        SCOPED_TRACE(why);
        // -1 comes from none of these texts, so it shows that the fallback was taken and not that
        // a 0 was read.
        const auto result = TextToFloatDef(text, -1, kEnglish);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, -1);
        // With ParseValue a text that is no number cannot be told from "0"; callers that need the
        // difference use TextToFloatDef.
        EXPECT_EQ(ParseValue(text, kEnglish), 0.0);
    }
    const RejectCase german[] = {
        {"1.5", "a point under a comma separator"},
        {"1.000", "thousands separator"},
        {"1,2,3", "second comma"},
        {"", "empty"},
        {"-", "lone sign"},
    };
    for (const auto& [text, why] : german) {
        SCOPED_TRACE(why);
        // An empty optional never equals a number, so this comparison also fails if the result is
        // missing.
        EXPECT_EQ(TextToFloatDef(text, -1, kGerman), -1.0);
    }
}

TEST(NumberText, NaNFallbackTellsNotANumberFromEveryNumber)
{
    // A NaN is unequal even to itself, hence isnan. It makes an unambiguous fallback because the
    // text "nan" is refused, whereas a fallback of -1 could also have been typed.
    EXPECT_TRUE(std::isnan(TextToFloatDef("x", kNaN, kEnglish).value()));
    EXPECT_EQ(TextToFloatDef("-1", kNaN, kEnglish), -1.0);
}

TEST(NumberText, LongTextsAreNotNumbers)
{
    const std::string digits255(255, '1');
    // The limit is 255 characters, leading zeros included: 254 zeros and a 7 still read as 7, and
    // one more zero makes the text no number.
    EXPECT_EQ(ParseValue(std::string(254, '0') + "7", kEnglish), 7.0);
    EXPECT_EQ(TextToFloatDef(std::string(255, '0') + "7", -1, kEnglish), -1.0);
    EXPECT_EQ(TextToFloatDef(digits255 + "1", -1, kEnglish), -1.0);
    // The limit counts the text after the separator became ".".
    const TNumberSeparators twoByteDecimal{"\xc2\xb7", ","};
    // The literal is split because a hex escape takes every hex digit after it, here the 5 too.
    // After replacement the text has 254 + 1 + 1 = 256 characters, one too many.
    EXPECT_EQ(TextToFloatDef(std::string(254, '0')
                                 + "\xc2\xb7"
                                   "5",
                  -1, twoByteDecimal),
        -1.0);
    // 256 bytes as typed, but 253 + 1 + 1 = 255 once the two-byte separator is one point, so it is
    // read.
    EXPECT_EQ(TextToFloatDef(std::string(253, '0')
                                 + "\xc2\xb7"
                                   "5",
                  -1, twoByteDecimal),
        0.5);
}

TEST(NumberText, BeyondTheDoubleRangeFailsAndBelowItReadsAsZero)
{
    // Overflow gives an empty result even where a fallback is passed, so a caller can tell it from
    // text that is no number.
    EXPECT_FALSE(ParseValue("1e400", kEnglish).has_value());
    EXPECT_FALSE(ParseValue("-1e400", kEnglish).has_value());
    EXPECT_FALSE(ParseValue("1.7976931348623159e308", kEnglish).has_value());
    // The exponent does not fit the usual integer types either, and must still count as too large
    // instead of wrapping around.
    EXPECT_FALSE(ParseValue("0.0001e99999999999999999999", kEnglish).has_value());
    EXPECT_FALSE(TextToFloatDef("1e400", -1, kGerman).has_value());

    const auto tiny = ParseValue("1e-400", kEnglish);
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
    // Reads as zero but keeps its minus sign, which only signbit can show, since -0.0 equals 0.0.
    const auto negativeTiny = ParseValue("-1000e-99999999999999999999", kEnglish);
    ASSERT_TRUE(negativeTiny.has_value());
    EXPECT_EQ(*negativeTiny, 0.0);
    EXPECT_TRUE(std::signbit(*negativeTiny));
    // A zero mantissa stays 0 whatever the exponent, so a large exponent alone must not count as
    // overflow.
    EXPECT_EQ(ParseValue("0e99999", kEnglish), 0.0);
    EXPECT_EQ(ParseValue("4.9e-324", kEnglish), std::numeric_limits<double>::denorm_min());
}

TEST(NumberText, SeparatorsOfSeveralBytes)
{
    // French settings: decimal comma, narrow no-break space between thousands.
    const TNumberSeparators french{",", "\xe2\x80\xaf"};
    EXPECT_EQ(ParseValue("2,5", french), 2.5);
    EXPECT_EQ(TextToFloatDef("1\xe2\x80\xaf"
                             "000",
                  -1, french),
        -1.0);
    // Both separators start with the same byte, so the decimal one has to be matched as a whole
    // sequence.
    const TNumberSeparators arabic{"\xd9\xab", "\xd9\xac"};
    EXPECT_EQ(ParseValue("2\xd9\xab"
                         "5",
                  arabic),
        2.5);
    EXPECT_EQ(FormatValue(2.5, arabic), "2\xd9\xab"
                                        "500000");
}

TEST(NumberText, FormatsSixDecimalsRoundedToNearest)
{
    // 0.0000005000000001 lies just above half of the last decimal and rounds up to 0.000001. The
    // sign is dropped when only zeros remain, and the thousands separator is never written,
    // however long the number.
    const struct {
        double value;
        const char* english;
        const char* german;
    } cases[] = {
        {1, "1.000000", "1,000000"},
        {-108.750612633917, "-108.750613", "-108,750613"},
        {1234567.5, "1234567.500000", "1234567,500000"},
        {0.0000004, "0.000000", "0,000000"},
        {0.0000005000000001, "0.000001", "0,000001"},
        {273.8612902954, "273.861290", "273,861290"},
        // Rounded to zero, or zero itself: no sign.
        {-0.0000004, "0.000000", "0,000000"},
        {-0.0, "0.000000", "0,000000"},
        {1e21, "1000000000000000000000.000000", "1000000000000000000000,000000"},
        {kNaN, "Nan", "Nan"},
        {-kNaN, "Nan", "Nan"},
    };
    for (const auto& [value, english, german] : cases) {
        SCOPED_TRACE(english);
        EXPECT_EQ(FormatValue(value, kEnglish), english);
        EXPECT_EQ(FormatValue(value, kGerman), german);
    }
}

TEST(NumberText, FormatsTheLargestDoubleInFull)
{
    const std::string text = FormatValue(-std::numeric_limits<double>::max(), kEnglish);
    // A minus sign, 309 digits before the separator, the separator and six decimals make 317
    // characters, the longest text a finite double can give.
    EXPECT_EQ(text.size(), 1 + 309 + 1 + 6);
    EXPECT_EQ(text.substr(0, 18), "-17976931348623157");
    EXPECT_EQ(text.substr(text.size() - 7), ".000000");
}
