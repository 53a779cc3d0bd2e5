/*
 * Tests the sheet that converts one signal level between four power units and six voltage units.
 * Within a group the conversion needs no impedance; between the groups it goes through the ohms in
 * edZc, which start at 75. Most tests type into a field with Type, which lets the window
 * recalculate, and then compare the other fields with ExpectTexts. Expected lists are put together
 * from Each and operator+. Tests that change the regional settings do so before Restart, so the
 * window they check is built under them.
 */
#include "gui/app/kvmain.h"
#include "gui/kit/validitycolour.h"
#include "tests/gui/arrangement.h"
#include "tests/gui/mnemonics.h"
#include "tests/gui/typing.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPalette>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Stands in a calculated field whose value cannot be worked out. The tests compare it literally,
// and one also types it as input.
const QString kInvalid = "< invalid input >";

using Names = std::vector<const char*>;
using Texts = std::vector<std::pair<const char*, QString>>;

// Units of power, which convert into each other even while the impedance is unusable.
const Names kPowerGroup = {"edmW", "edW", "eddBm", "eddBW"};
// Units of voltage. They too convert among themselves without the impedance, but a change of
// impedance recalculates the whole group from the dBm text.
const Names kVoltageGroup = {"eddBuV", "eddBmV", "eddBV", "eduV", "edmV", "edV"};

// `text` in every field named, but `except`.
Texts Each(const Names& names, const QString& text, std::string_view except = {})
{
    // Comparing with a string_view goes by the characters, not by the pointers. The default
    // `except` is empty and equals no field name, so nothing is left out; the same holds for a
    // name from the other group.
    Texts texts;
    for (const char* name : names)
        if (name != except)
            texts.emplace_back(name, text);
    return texts;
}

// Takes `a` by value and appends to that copy, so a shared list such as `power` can be used in
// several sums without changing.
Texts operator+(Texts a, const Texts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SignalPower : public ::testing::Test {
protected:
    // The new window is built before the old one is destroyed. Pointers to the old window's fields
    // dangle afterwards, which is why the helpers look a field up by name each time.
    void Restart() { window = std::make_unique<TfkvMain>(); }

    // Uses EXPECT_NE because the ASSERT_ macros return without a value and so need a void
    // function.
    QLineEdit* Field(const char* name)
    {
        auto* field = window->findChild<QLineEdit*>(name);
        EXPECT_NE(field, nullptr) << name;
        return field;
    }

    // Replaces the field's text and checks that it stands there exactly as typed, so the window
    // has neither refused characters nor rewritten the field being edited. A failed assertion
    // leaves only this helper, not the test that called it.
    void Type(const char* name, const QString& text)
    {
        Retype(Field(name), text);
        ASSERT_EQ(Field(name)->text(), text) << name;
    }

    // Fields that are not in the list go unchecked, so a case may name just the units it is about.
    void ExpectTexts(const Texts& expected)
    {
        for (const auto& [name, text] : expected)
            EXPECT_EQ(Field(name)->text(), text) << name;
    }

    // Works out the expected colour from the field's own background, so the check holds for light
    // and dark palettes alike.
    bool IsRed(const char* name)
    {
        const QPalette palette = Field(name)->palette();
        return palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
    }

    // GoogleTest makes a new fixture for each test, so each one starts with its own window.
    std::unique_ptr<TfkvMain> window = std::make_unique<TfkvMain>();
};

// Regional settings for one test; the previous ones come back after it.
class DefaultLocaleScope {
public:
    // FPrevious is initialised before this body runs, and a default-constructed QLocale takes the
    // default of that moment. It therefore holds the previous settings when setDefault replaces
    // them.
    explicit DefaultLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocaleScope() { QLocale::setDefault(FPrevious); }

private:
    QLocale FPrevious;
};

} // namespace

TEST_F(SignalPower, FieldsAndCaptionsAtTheirPlaces)
{
    // The order of the rows matters: the loop below also expects Tab to go from each field to the
    // one in the next row.
    const struct {
        const char* field;
        const char* caption;
        const char* captionText;
    } table[] = {
        {"edmW", "lbmW", "mW"},
        {"edW", "lbW", "W"},
        {"eddBm", "lbdBm", "dBm"},
        {"eddBW", "lbdBW", "dBW"},
        {"edZc", "lbZc", " \u03A9"},
        {"eddBuV", "lbdBuV", "dB\u03BCV"},
        {"eddBmV", "lbdBmV", "dBmV"},
        {"eddBV", "lbdBV", "dBV"},
        {"eduV", "lbuV", "\u03BCV"},
        {"edmV", "lbmV", "mV"},
        {"edV", "lbV", "V"},
    };
    QWidget* sheet = window->findChild<QWidget*>("TabSheet2");
    ASSERT_NE(sheet, nullptr);
    // Sizes the sheet and activates its layout at once, so the row and column checks compare final
    // positions.
    sheet->resize(sheet->sizeHint());
    sheet->layout()->activate();
    QWidget* previous = nullptr;
    for (const auto& row : table) {
        SCOPED_TRACE(row.field);
        auto* field = sheet->findChild<QLineEdit*>(row.field);
        auto* caption = sheet->findChild<QLabel*>(row.caption);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(field->alignment() & Qt::AlignRight);
        EXPECT_FALSE(field->isReadOnly());
        // The impedance is the one field that starts with a value.
        EXPECT_EQ(field->text(), std::string_view(row.field) == "edZc" ? "75" : "");
        EXPECT_EQ(caption->text(), QString::fromUtf8(row.captionText));
        EXPECT_EQ(caption->textFormat(), Qt::PlainText);
        ExpectInOneRow({field, caption});
        if (previous) {
            // The focus chain also holds widgets that Tab passes over, such as plain labels, so
            // those are skipped before comparing.
            QWidget* next = previous->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            EXPECT_EQ(next, field) << "tab order";
        }
        previous = field;
    }
    auto* impedance = sheet->findChild<QLabel*>("Label1");
    ASSERT_NE(impedance, nullptr);
    EXPECT_EQ(ShownCaption(impedance->text()), "Impedance");
    // Fields in rows of the design's groups, and in columns across them.
    const auto control = [sheet](const char* name) { return sheet->findChild<QWidget*>(name); };
    ExpectInOneRow({control("edmW"), control("edW")});
    ExpectInOneRow({control("eddBm"), control("eddBW")});
    ExpectInOneRow({control("eddBuV"), control("eddBmV"), control("eddBV")});
    ExpectInOneRow({control("eduV"), control("edmV"), control("edV")});
    ExpectInOneColumn(
        {control("edmW"), control("eddBm"), impedance, control("edZc"), control("eddBuV"), control("eduV")});
    ExpectInOneColumn({control("edW"), control("eddBW"), control("eddBmV"), control("edmV")});
    ExpectInOneColumn({control("eddBV"), control("edV")});
}

TEST_F(SignalPower, EveryCaptionFitsBesideItsField)
{
    QWidget* sheet = window->findChild<QWidget*>("TabSheet2");
    ASSERT_NE(sheet, nullptr);
    const auto fields = sheet->findChildren<QLineEdit*>();
    for (const QLabel* caption : sheet->findChildren<QLabel*>()) {
        SCOPED_TRACE(caption->objectName().toStdString());
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width());
        EXPECT_LE(caption->fontMetrics().height(), caption->height());
        // Each caption is held against every field, not just its own, so one that runs into the
        // neighbouring column is found too.
        for (const QLineEdit* field : fields)
            EXPECT_FALSE(caption->geometry().intersects(field->geometry())) << field->objectName().toStdString();
    }
}

TEST_F(SignalPower, OneMilliwattThenTheImpedanceChangesAndIsCleared)
{
    Type("edmW", "1");
    // The square root of 0.001 W x 75 ohms is 0.273861 V, or 108.750613 dBµV. The power texts are
    // kept apart because the changes of impedance below must leave them as they are.
    const Texts power = {{"edmW", "1"}, {"edW", "0.001000"}, {"eddBm", "0.000000"}, {"eddBW", "-30.000000"}};
    // The voltage group comes from the displayed 108.750613: 273.861290, not 273.861279.
    ExpectTexts(power
                + Texts{{"eddBuV", "108.750613"}, {"eddBmV", "48.750613"}, {"eddBV", "-11.249387"}, {"edV", "0.273861"},
                    {"edmV", "273.861290"}, {"eduV", "273861.290295"}});

    // With the power kept, 50 ohms gives the square root of 0.001 x 50, which is 0.223607 V.
    Type("edZc", "50");
    ExpectTexts(power
                + Texts{{"eddBuV", "106.989700"}, {"eddBmV", "46.989700"}, {"eddBV", "-13.010300"}, {"edV", "0.223607"},
                    {"edmV", "223.606797"}, {"eduV", "223606.796634"}});

    Type("edZc", "");
    ExpectTexts(power + Each(kVoltageGroup, kInvalid));
    Type("edZc", "abc");
    ExpectTexts(power + Each(kVoltageGroup, kInvalid));
}

TEST_F(SignalPower, UnusableImpedanceLeavesNoTextOfAnEarlierKeystroke)
{
    Type("edmW", "1");
    Type("edZc", "0");
    ExpectTexts(Each(kVoltageGroup, kInvalid));
    // 2 mW still converts to 3.010300 dBm, as that stays within the power group.
    Type("edmW", "2");
    ExpectTexts(
        Texts{{"edW", "0.002000"}, {"eddBm", "3.010300"}, {"eddBW", "-26.989700"}} + Each(kVoltageGroup, kInvalid));

    // Now the level comes from the voltage side: 70 dBµV is 10 dBmV, while the power fields lose
    // the values left from 2 mW.
    Type("eddBuV", "70");
    ExpectTexts(
        Texts{{"eddBmV", "10.000000"}, {"eddBV", "-50.000000"}, {"edV", "0.003162"}} + Each(kPowerGroup, kInvalid));

    // Even the typed 70 dBµV is replaced here, since the edit of the impedance recalculates the
    // voltages from dBm, which holds the invalid text.
    Type("edZc", "-75");
    ExpectTexts(Each(kVoltageGroup, kInvalid) + Each(kPowerGroup, kInvalid));
    // A usable impedance again starts from the dBm text, which is not a number now.
    Type("edZc", "75");
    ExpectTexts(Each(kVoltageGroup, kInvalid));
}

TEST_F(SignalPower, ImpedanceBeforeAnyLevelReadsNoEmptyFieldAsZero)
{
    // An empty dBm field read as 0 would mean 1 mW and put 106.989700 into eddBuV.
    Type("edZc", "50");
    ExpectTexts(Each(kPowerGroup, "") + Each(kVoltageGroup, kInvalid));
}

TEST_F(SignalPower, ALevelTypedIntoOneField)
{
    // The first case by numbers: 60 dBµV is 0.001 V, and 0.001 squared / 75 is 1.33e-8 W. That
    // shows as 0.000000 W with six decimals, yet dBW is still -78.750613, so it does not come from
    // the displayed watts.
    const struct {
        const char* field;
        const char* typed;
        Texts expected;
    } cases[] = {
        {"eddBuV", "60",
            {{"eddBmV", "0.000000"}, {"eddBV", "-60.000000"}, {"edV", "0.001000"}, {"edmV", "1.000000"},
                {"eduV", "1000.000000"}, {"eddBm", "-48.750613"}, {"edmW", "0.000013"}, {"edW", "0.000000"},
                {"eddBW", "-78.750613"}}},
        {"eddBm", "30",
            {{"edmW", "1000.000000"}, {"edW", "1.000000"}, {"eddBW", "0.000000"}, {"eddBuV", "138.750613"},
                {"edV", "8.660254"}}},
        {"eddBW", "0",
            {{"edmW", "1000.000000"}, {"edW", "1.000000"}, {"eddBm", "30.000000"}, {"eddBuV", "138.750613"},
                {"edV", "8.660254"}}},
        {"edW", "0.25", {{"edmW", "250.000000"}, {"eddBm", "23.979400"}, {"eddBW", "-6.020600"}}},
        {"eduV", "2", {{"eddBuV", "6.020600"}, {"edmV", "0.002000"}, {"edV", "0.000002"}}},
        {"edmV", "1", {{"eddBuV", "60.000000"}, {"eduV", "1000.000000"}, {"eddBm", "-48.750613"}}},
        {"eddBmV", "0", {{"eddBuV", "60.000000"}, {"eddBV", "-60.000000"}, {"eddBm", "-48.750613"}}},
        {"eddBV", "0", {{"eddBuV", "120.000000"}, {"edV", "1.000000"}, {"eddBm", "11.249387"}}},
    };
    for (const auto& [field, typed, expected] : cases) {
        SCOPED_TRACE(std::string(typed) + " into " + field);
        // A new window for each case, so a field that was not recalculated cannot pass with the
        // text of the case before.
        Restart();
        Type(field, typed);
        ExpectTexts(expected);
    }
}

TEST_F(SignalPower, TextsThatAreNotNumbersCountAsNoLevel)
{
    // A group separator, a trailing space and the window's own invalid text are refused as much as
    // letters are. The edited field is left out of the expected list because it keeps what was
    // typed.
    const struct {
        const char* field;
        const char* typed;
        Texts expected;
    } cases[] = {
        {"eddBuV", "abc", Each(kVoltageGroup, kInvalid, "eddBuV") + Each(kPowerGroup, kInvalid)},
        {"edmW", "-", Each(kPowerGroup, kInvalid, "edmW") + Each(kVoltageGroup, kInvalid)},
        {"edmW", "1,000", Each(kPowerGroup, kInvalid, "edmW") + Each(kVoltageGroup, kInvalid)},
        {"eddBm", "7 ", Each(kPowerGroup, kInvalid, "eddBm") + Each(kVoltageGroup, kInvalid)},
        {"edV", "Nan", Each(kVoltageGroup, kInvalid, "edV") + Each(kPowerGroup, kInvalid)},
        {"eddBW", "< invalid input >", Each(kPowerGroup, kInvalid, "eddBW") + Each(kVoltageGroup, kInvalid)},
    };
    for (const auto& [field, typed, expected] : cases) {
        SCOPED_TRACE(std::string(typed) + " into " + field);
        Restart();
        Type(field, typed);
        ExpectTexts(expected);
    }
}

TEST_F(SignalPower, LevelsWithoutAFiniteConversionAreRefused)
{
    // A level must be one in all ten units: the field turns red, and no other
    // field shows a number, "Nan" or a part of the level.
    const struct {
        const char* field;
        const char* typed;
    } cases[] = {
        // No decibels of no power, nor of a negative power or voltage.
        {"edmW", "0"},
        {"edmW", "-1"},
        {"edW", "-0.001"},
        {"edV", "0"},
        {"eduV", "-5"},
        // Beyond the doubles, in the field or in another unit.
        {"edmW", "1e400"},
        {"edW", "1e307"},
        {"eddBm", "5000"},
        {"eddBmV", "1e308"},
        {"eddBuV", "6200"},
        // Each group holds it, but the other one cannot through 75 ohms.
        {"eddBuV", "3300"},
        // So little power that it is 0 mW, which has no dBW.
        {"eddBm", "-4000"},
    };
    // Some of the limits by numbers: the largest double is about 1.8e308, and 1e307 W is 1e310 mW.
    // 3300 dBµV is 1e159 V, which fits, but its square does not. -4000 dBm is 1e-400 mW, which
    // underflows to 0.
    for (const auto& [field, typed] : cases) {
        SCOPED_TRACE(std::string(typed) + " into " + field);
        Restart();
        Type(field, typed);
        ExpectTexts(Each(kPowerGroup, kInvalid, field) + Each(kVoltageGroup, kInvalid, field));
        EXPECT_TRUE(IsRed(field));
        // 1 is a usable level in each unit listed, so the same field has to lose its red with the
        // next good edit.
        Type(field, "1");
        EXPECT_FALSE(IsRed(field));
    }
}

TEST_F(SignalPower, OnlyTheEditedFieldTurnsRed)
{
    Type("edmW", "abc");
    EXPECT_TRUE(IsRed("edmW"));
    // An edit judges its own field: the number handed into a red one leaves
    // it red, and an impedance that is not one refuses no level.
    Type("eddBuV", "60");
    EXPECT_FALSE(IsRed("eddBuV"));
    EXPECT_TRUE(IsRed("edmW"));
    for (const char* impedance : {"0", "-75", "", "abc", "1e400"}) {
        SCOPED_TRACE(std::string("impedance '") + impedance + "'");
        Type("edZc", impedance);
        EXPECT_TRUE(IsRed("edZc"));
        // The recalculation has written the invalid text into eddBuV by now, yet it stays
        // uncoloured: red follows what was typed into a field, not what was calculated for it.
        EXPECT_FALSE(IsRed("eddBuV"));
    }
    Type("edZc", "50");
    EXPECT_FALSE(IsRed("edZc"));
}

TEST_F(SignalPower, VeryLongVoltagesAreWrittenInFull)
{
    // 3190 dBµV is 10^153.5 V. Through 75 ohms that is about 1.3e305 W or 1.3e308 mW, just below
    // the largest double.
    Type("eddBuV", "3190");
    // About 3e153 V and 3e156 mV: every integer digit, six decimals, no
    // exponent; more would overflow the power through 75 ohms.
    const struct {
        const char* field;
        qsizetype integerDigits;
    } cases[] = {{"edV", 154}, {"edmV", 157}};
    for (const auto& [name, integerDigits] : cases) {
        const QString text = Field(name)->text();
        // The position of the point equals the number of digits before it, and a text without a
        // point gives -1 and fails here. One digit more than expected is let through.
        EXPECT_GE(text.indexOf('.'), integerDigits) << name;
        EXPECT_LE(text.indexOf('.'), integerDigits + 1) << name;
        EXPECT_TRUE(text.endsWith(".000000")) << name;
        EXPECT_EQ(text.count('.'), 1) << name;
    }
}

TEST_F(SignalPower, GermanSettingsReadAndWriteTheComma)
{
    // Has to come before Restart, because the fixture built its first window under the previous
    // settings.
    const DefaultLocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    Restart();
    Type("edmW", "1");
    ExpectTexts({{"edW", "0,001000"}, {"eddBm", "0,000000"}, {"eddBW", "-30,000000"}, {"eddBuV", "108,750613"},
        {"edmV", "273,861290"}, {"eduV", "273861,290295"}});
    Type("edmW", "2,5");
    ExpectTexts({{"edW", "0,002500"}, {"eddBm", "3,979400"}});
    // Half of 75 ohms takes 3.010300 dB off the voltage level: 108.750613 + 3.979400 - 3.010300 is
    // 109.719713. The power stays the same.
    Type("edZc", "37,5");
    ExpectTexts({{"eddBuV", "109,719713"}, {"eddBm", "3,979400"}});
    // "." groups thousands under German settings, so it makes no number.
    Type("edmW", "2.5");
    ExpectTexts(Each(kPowerGroup, kInvalid, "edmW") + Each(kVoltageGroup, kInvalid));
}

TEST_F(SignalPower, EveryCaptionHasAGermanEntry)
{
    QFile file(KAVLO_SOURCE_DIR "/translations/kavlo.de.po");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString catalogue = QString::fromUtf8(file.readAll());
    // Matches an entry whose context, source text and translation stand on three consecutive
    // lines. The last group needs at least one character, so an entry without a translation does
    // not count.
    const QRegularExpression entry(R"re(msgctxt "([^"]*)"\nmsgid "([^"]*)"\nmsgstr "([^"]+)")re");
    QMap<QString, QString> english;
    for (const auto& match : entry.globalMatch(catalogue))
        english.insert(match.captured(1), match.captured(2));

    QWidget* sheet = window->findChild<QWidget*>("TabSheet2");
    ASSERT_NE(sheet, nullptr);
    for (const QLabel* caption : sheet->findChildren<QLabel*>()) {
        // The catalogue's keys are in lower case: the label lbmW is looked up as
        // tfkvmain.lbmw.caption.
        const QString key = "tfkvmain." + caption->objectName().toLower() + ".caption";
        ASSERT_TRUE(english.contains(key)) << key.toStdString();
        // The entry's source text has to be the caption shown, so a caption changed in one place
        // only is noticed.
        EXPECT_EQ(english.value(key), caption->text()) << key.toStdString();
    }
}

TEST_F(SignalPower, CommaSettingsThatDoNotGroupWithAPointTakeNoPoint)
{
    // The point is no thousands separator here, so only the decimal rule refuses it.
    for (const QLocale& locale :
        {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Lives for one pass of the loop, so the previous settings are back before the next locale
        // is set.
        const DefaultLocaleScope settings(locale);
        // Makes sure the locale data still fit the purpose of this test; with a point as group
        // separator it would only repeat the German case.
        ASSERT_EQ(locale.decimalPoint(), ",");
        ASSERT_NE(locale.groupSeparator(), ".");
        Restart();
        Type("edmW", "1.5");
        ExpectTexts(Each(kPowerGroup, kInvalid, "edmW") + Each(kVoltageGroup, kInvalid));
        Type("eddBuV", "1.5");
        ExpectTexts(Each(kVoltageGroup, kInvalid, "eddBuV") + Each(kPowerGroup, kInvalid));
        // The comma is still read after the refusals, so it was the point that made the earlier
        // texts invalid.
        Type("edmW", "1,5");
        ExpectTexts({{"edW", "0,001500"}, {"eddBm", "1,760913"}});
    }
}
