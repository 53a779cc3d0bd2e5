/*
 * Types into a page that ties channel width, symbol rate, data rate and info rate together, and
 * reads the results back as text. The fixture builds a new page for each test under English
 * settings and puts the earlier locale back at the end. A test types one quantity and compares the
 * others with six-decimal values that follow from the roll-off and the bits per symbol. A roll-off
 * change is expected to keep the rate typed last, while a constellation change starts from the
 * width shown, also after an info rate was typed. Bad input turns its own field red and puts the
 * invalid text in the fields computed from it.
 */
#include "gui/kit/validitycolour.h"
#include "gui/pages/kvcatvbandwidth.h"
#include "tests/gui/arrangement.h"
#include "tests/gui/typing.h"

#include "core/catv/constellations.h"
#include "tests/gui/mnemonics.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in failure messages, rather than their bytes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The tests compare this with the output fields letter for letter, so it has to match the page's
// English text, blanks included.
const QString kInvalid = "< invalid input >";

// A fresh page under fixed regional settings, so the "." of the tables
// holds whatever the machine's settings are.
class CATVBandwidthPage : public testing::Test {
protected:
    // Tests that need other settings call UnderSettings again, which replaces the page made here.
    void SetUp() override { UnderSettings(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(savedLocale); }

    // A new page under other regional settings: the roll-offs it offers are
    // written under the settings it starts with.
    void UnderSettings(const QLocale& locale)
    {
        // The default locale has to be in place before the page is built. In the other order the
        // page would write its roll-off list with the earlier decimal sign. The old page is
        // destroyed by the assignment, so widget pointers taken from it must not be used after
        // this call.
        QLocale::setDefault(locale);
        owned = std::make_unique<TfkvCATVBandwidth>();
    }

    // The lookup goes by object name and type and gives null when nothing matches. Only the first
    // test checks for that; the others use the pointer at once.
    QLineEdit* Edit(const char* name) { return page().findChild<QLineEdit*>(name); }
    QComboBox* Constellation() { return page().findChild<QComboBox*>("edConstellation"); }
    QComboBox* RollOff() { return page().findChild<QComboBox*>("edRollOff"); }
    TfkvCATVBandwidth& page() { return *owned; }

    void Type(const char* name, const QString& text) { Retype(Edit(name), text); }

    // Moves through the list with the keyboard to the named item.
    void Choose(const QString& constellation)
    {
        // The key presses go through the box's own key handling, so the items on the way to the
        // target become current one after another and the page sees each of those changes too.
        QComboBox* box = Constellation();
        const int index = box->findText(constellation);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run and may fail as well.
        ASSERT_GE(index, 0) << constellation.toStdString();
        // Home makes the start independent of the item chosen before: from index 0, exactly index
        // presses of Down reach the target.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), index);
    }

    QString Text(const char* name) { return Edit(name)->text(); }
    bool IsRed(const char* name)
    {
        // The expected colour is worked out from the field's own background, so the check holds
        // for light and dark palettes alike.
        const QPalette palette = Edit(name)->palette();
        return palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
    }

    bool IsRollOffRed()
    {
        // The text colour is read from the line edit inside the editable combo box, not from the
        // box itself.
        const QPalette palette = RollOff()->lineEdit()->palette();
        return palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
    }
    QString RollOffUse() { return page().findChild<QLabel*>("lbRollOffUse")->text(); }

    // The three fields computed from a typed width, in the order the expected lists use.
    QStringList Rates() { return {Text("edSymbolRate"), Text("edDataRate"), Text("edInfoRate")}; }
    // The three fields computed from a typed info rate. Symbol and data rate appear in both lists,
    // as they are outputs in both directions.
    QStringList Channel() { return {Text("edChannelWidth"), Text("edSymbolRate"), Text("edDataRate")}; }

    // Filled when the fixture is constructed, which is before SetUp changes the default, so it
    // holds the settings TearDown has to restore.
    QLocale savedLocale;
    std::unique_ptr<TfkvCATVBandwidth> owned;
};

} // namespace

// Checks the page before any input: captions, empty fields, layout, list contents and tab order.
// ASSERT is used where a later line would dereference a null pointer or index past the end.
TEST_F(CATVBandwidthPage, DesignStartsEmptyWithSixteenQamAndTheDefaultRollOff)
{
    struct Control {
        const char* name;
        const char* caption;
    };
    const Control labels[] = {
        {"Label1", "Channel width"},
        {"Label8", "MHz"},
        {"Label5", "Constellation"},
        {"lbRollOff", "Roll-off"},
        {"lbRollOffUse", "J.83 Annex A"},
        {"Label6", "Symbol rate"},
        {"Label9", "Mbaud"},
        {"Label7", "Data rate"},
        {"Label4", "Mbit/s"},
        {"Label2", "Info rate"},
        {"Label3", "Mbit/s"},
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.name);
        const auto* widget = page().findChild<QLabel*>(label.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(ShownCaption(widget->text()), label.caption);
    }
    EXPECT_TRUE(page().findChild<QLabel*>("Label1")->font().bold());
    EXPECT_TRUE(page().findChild<QLabel*>("Label5")->font().bold());
    EXPECT_TRUE(page().findChild<QLabel*>("Label2")->font().bold());
    EXPECT_TRUE(page().findChild<QLabel*>("lbRollOff")->font().bold());
    EXPECT_TRUE(page().findChild<QLabel*>("Label6")->font().bold());

    for (const char* name : {"edChannelWidth", "edSymbolRate", "edDataRate", "edInfoRate"}) {
        SCOPED_TRACE(name);
        const QLineEdit* edit = Edit(name);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    }
    // The data rate is the one pure output. The other three accept typing and also receive
    // computed values.
    EXPECT_TRUE(Edit("edDataRate")->isReadOnly());
    for (const char* name : {"edChannelWidth", "edSymbolRate", "edInfoRate"})
        EXPECT_FALSE(Edit(name)->isReadOnly()) << name;

    const QComboBox* box = Constellation();
    ASSERT_NE(box, nullptr);
    // Captions, fields and units in rows, the fields in one column.
    page().resize(page().sizeHint());
    // The page is never shown in this test, so its layout is activated by hand; otherwise the
    // widgets would not yet have the positions and sizes compared below.
    page().layout()->activate();
    // Searches for plain QWidget, so one lookup serves labels and edits alike.
    const auto control = [this](const char* name) { return page().findChild<QWidget*>(name); };
    ExpectInOneRow({control("Label1"), control("edChannelWidth"), control("Label8")});
    ExpectInOneRow({control("Label5"), box});
    ExpectInOneRow({control("lbRollOff"), RollOff(), control("lbRollOffUse")});
    ExpectInOneRow({control("Label6"), control("edSymbolRate"), control("Label9")});
    ExpectInOneRow({control("Label7"), control("edDataRate"), control("Label4")});
    ExpectInOneRow({control("Label2"), control("edInfoRate"), control("Label3")});
    ExpectInOneColumn({control("edChannelWidth"), box, RollOff(), control("edSymbolRate"), control("edDataRate"),
        control("edInfoRate")});
    EXPECT_EQ(box->width(), control("edChannelWidth")->width());
    EXPECT_EQ(RollOff()->width(), control("edChannelWidth")->width());
    EXPECT_FALSE(box->isEditable());
    // The counts must agree before the loop uses the box's index on the table, and the order of
    // the items is part of the check.
    ASSERT_EQ(box->count(), static_cast<int>(kavlo::kConstellations.size()));
    for (int i = 0; i < box->count(); ++i)
        EXPECT_EQ(box->itemText(i).toStdString(), kavlo::kConstellations[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(box->currentText(), "16-QAM");

    // The common roll-offs are offered, the default first, and any other may be typed.
    EXPECT_TRUE(RollOff()->isEditable());
    // Text and tooltip are joined with a blank, so one comparison covers the values, their order
    // and the standard named for each.
    QStringList offered;
    for (int i = 0; i < RollOff()->count(); ++i)
        offered << RollOff()->itemText(i) + " " + RollOff()->itemData(i, Qt::ToolTipRole).toString();
    EXPECT_EQ(offered, QStringList({"0.15 J.83 Annex A", "0.13 J.83 Annex C", "0.18 J.83 Annex B, 64-QAM",
                           "0.12 J.83 Annex B, 256-QAM", "0.25 DOCSIS upstream"}));
    EXPECT_EQ(RollOff()->currentText(), "0.15");

    // The roll-off's own line edit is the combo box's part, not a stop of its own.
    QStringList tabOrder;
    // The focus chain is a ring, so the walk stops after six names, not at an end. With fewer than
    // six stops it would come round again and repeat names, which the comparison would report.
    for (QWidget* widget = Edit("edChannelWidth"); tabOrder.size() < 6; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus && !qobject_cast<QComboBox*>(widget->parentWidget()))
            tabOrder << widget->objectName();
    EXPECT_EQ(tabOrder,
        QStringList({"edChannelWidth", "edConstellation", "edRollOff", "edSymbolRate", "edDataRate", "edInfoRate"}));
}

// At 8 MHz and roll-off 0.15 the symbol rate is 8 / 1.15 = 6.956522 Mbaud. 16-QAM carries 4 bits
// per symbol, giving 27.826087 Mbit/s, and 188/204 of that is the info rate, 25.643649.
TEST_F(CATVBandwidthPage, WidthGivesTheRates)
{
    struct Case {
        const char* width;
        const char* constellation;
        QStringList rates;
    };
    // 6 MHz with 8 bits and 8 MHz with 6 bits both make 48, so the 256-QAM row at 6 MHz repeats
    // the data and info rates of the 64-QAM row at 8 MHz.
    const Case cases[] = {
        {"8", "16-QAM", {"6.956522", "27.826087", "25.643649"}},
        {"8", "64-QAM", {"6.956522", "41.739130", "38.465473"}},
        {"8", "256-QAM", {"6.956522", "55.652174", "51.287298"}},
        {"8", "4096-QAM", {"6.956522", "83.478261", "76.930946"}},
        {"6", "256-QAM", {"5.217391", "41.739130", "38.465473"}},
        {"7", "QPSK", {"6.086957", "12.173913", "11.219096"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " MHz " + c.constellation);
        // Typed first, so the constellation change recomputes from the text.
        Type("edChannelWidth", c.width);
        Choose(c.constellation);
        EXPECT_EQ(Rates(), c.rates);
        // The typed field keeps its text: "8" is not rewritten as "8.000000".
        EXPECT_EQ(Text("edChannelWidth"), c.width);
        EXPECT_FALSE(IsRed("edChannelWidth"));
    }
}

// The same relations run backwards. 50 Mbit/s × 204/188 = 54.255319 Mbit/s; over 8 bits that is
// 6.781915 Mbaud, and × 1.15 it needs 7.799202 MHz.
TEST_F(CATVBandwidthPage, InfoRateGivesTheChannel)
{
    struct Case {
        const char* infoRate;
        const char* constellation;
        QStringList channel;
    };
    // The last row feeds in an info rate from the width test and has to come back to 8 MHz. The
    // 1024-QAM row divides the same data rate by 10 bits instead of 8, so only width and symbol
    // rate shrink.
    const Case cases[] = {
        {"50", "256-QAM", {"7.799202", "6.781915", "54.255319"}},
        {"100", "256-QAM", {"15.598404", "13.563830", "108.510638"}},
        {"100", "1024-QAM", {"12.478723", "10.851064", "108.510638"}},
        {"38.465473", "64-QAM", {"8.000000", "6.956522", "41.739130"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.infoRate) + " Mbit/s " + c.constellation);
        // The constellation is set first here, so typing the info rate is the last event and
        // decides the direction of the calculation.
        Choose(c.constellation);
        Type("edInfoRate", c.infoRate);
        EXPECT_EQ(Channel(), c.channel);
        EXPECT_EQ(Text("edInfoRate"), c.infoRate);
        EXPECT_FALSE(IsRed("edInfoRate"));
    }
}

TEST_F(CATVBandwidthPage, SymbolRateGivesTheChannel)
{
    struct Case {
        const char* symbolRate;
        const char* constellation;
        QStringList others; // width, data rate, info rate
    };
    const Case cases[] = {
        {"6.952", "16-QAM", {"7.994800", "27.808000", "25.626980"}},
        {"6.952", "256-QAM", {"7.994800", "55.616000", "51.253961"}},
        {"6.900", "64-QAM", {"7.935000", "41.400000", "38.152941"}},
        {"5.056941", "64-QAM", {"5.815482", "30.341646", "27.961909"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.symbolRate) + " Mbaud " + c.constellation);
        Choose(c.constellation);
        Type("edSymbolRate", c.symbolRate);
        EXPECT_EQ(QStringList({Text("edChannelWidth"), Text("edDataRate"), Text("edInfoRate")}), c.others);
        // Trailing zeros survive as well: "6.900" stays as typed.
        EXPECT_EQ(Text("edSymbolRate"), c.symbolRate);
        EXPECT_FALSE(IsRed("edSymbolRate"));
    }
    // The rate must be a finite number above zero. "1e400" is written like a number but is beyond
    // the range of a double.
    for (const char* symbolRate : {"abc", "0", "-1", "1e400"}) {
        SCOPED_TRACE(std::string("symbol rate '") + symbolRate + "'");
        Type("edSymbolRate", symbolRate);
        EXPECT_TRUE(IsRed("edSymbolRate"));
        EXPECT_EQ(QStringList({Text("edChannelWidth"), Text("edDataRate"), Text("edInfoRate")}),
            QStringList({kInvalid, kInvalid, kInvalid}));
    }
}

TEST_F(CATVBandwidthPage, RollOffChangeKeepsTheRateTypedLast)
{
    struct Case {
        const char* field; // typed first
        const char* text;
        const char* rollOff; // then chosen or typed
        QStringList shown; // width, symbol, data and info rate
        const char* use;
    };
    // A typed symbol rate holds while the width moves: 6.952 × 1.13 = 7.855760 MHz. A typed width
    // holds while the rates move: 8 / 1.13 = 7.079646 Mbaud. Zero and one are both accepted,
    // giving a width equal to the symbol rate and twice it. The typed field shows the text as
    // entered, the others six decimals.
    const Case cases[] = {
        {"edSymbolRate", "6.952", "0.13", {"7.855760", "6.952", "27.808000", "25.626980"}, "J.83 Annex C"},
        {"edSymbolRate", "6.952", "0.25", {"8.690000", "6.952", "27.808000", "25.626980"}, "DOCSIS upstream"},
        {"edChannelWidth", "8", "0.13", {"8", "7.079646", "28.318584", "26.097519"}, "J.83 Annex C"},
        {"edChannelWidth", "6", "0.12", {"6", "5.357143", "21.428571", "19.747899"}, "J.83 Annex B, 256-QAM"},
        {"edInfoRate", "25.626980", "0.13", {"7.855760", "6.952000", "27.808000", "25.626980"}, "J.83 Annex C"},
        // A roll-off of no standard: typed, with no standard named.
        {"edSymbolRate", "6.952", "0.2", {"8.342400", "6.952", "27.808000", "25.626980"}, ""},
        {"edSymbolRate", "6.952", "0", {"6.952000", "6.952", "27.808000", "25.626980"}, ""},
        {"edSymbolRate", "6.952", "1", {"13.904000", "6.952", "27.808000", "25.626980"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text + ", roll-off " + c.rollOff);
        // Every case starts again from 0.15, so the roll-off change further down is what produces
        // the values compared.
        Retype(RollOff()->lineEdit(), "0.15");
        Type(c.field, c.text);
        // findText compares whole texts, so "0" and "1" do not hit "0.15" or the like. Listed
        // values go through the list and the rest through the keyboard, which covers both ways of
        // changing the roll-off.
        const int listed = RollOff()->findText(c.rollOff);
        if (listed >= 0)
            RollOff()->setCurrentIndex(listed);
        else
            Retype(RollOff()->lineEdit(), c.rollOff);
        EXPECT_EQ(QStringList({Text("edChannelWidth"), Text("edSymbolRate"), Text("edDataRate"), Text("edInfoRate")}),
            c.shown);
        EXPECT_EQ(RollOffUse(), c.use);
        EXPECT_FALSE(IsRollOffRed());
        EXPECT_FALSE(IsRed(c.field));
    }
}

// The roll-off is judged apart from the rates: a bad one marks its own field, empties the
// standard's label and invalidates the computed fields, while the typed symbol rate is not blamed.
TEST_F(CATVBandwidthPage, InvalidRollOffTurnsRedAndClearsTheOutputsOnly)
{
    // 1.01 and -0.1 lie just outside the range from 0 to 1. The last text begins with a good
    // number but has more after it.
    for (const char* rollOff : {"abc", "1.01", "-0.1", "", "0.15 J.83"}) {
        SCOPED_TRACE(std::string("roll-off '") + rollOff + "'");
        Retype(RollOff()->lineEdit(), "0.15");
        Type("edSymbolRate", "6.952");
        // Makes sure the outputs hold real values first, so that the invalid text seen later comes
        // from the bad roll-off.
        ASSERT_EQ(Text("edChannelWidth"), "7.994800");
        Retype(RollOff()->lineEdit(), rollOff);
        EXPECT_TRUE(IsRollOffRed());
        EXPECT_EQ(RollOffUse(), "");
        EXPECT_EQ(QStringList({Text("edChannelWidth"), Text("edDataRate"), Text("edInfoRate")}),
            QStringList({kInvalid, kInvalid, kInvalid}));
        // A rate typed meanwhile is judged by itself, not by the roll-off.
        Type("edSymbolRate", "6.9");
        EXPECT_FALSE(IsRed("edSymbolRate"));
        // The data rate stays invalid although bits times symbol rate would not need the roll-off:
        // the outputs fail together.
        EXPECT_EQ(Text("edDataRate"), kInvalid);
    }
    // The last loop pass left 6.9 in the symbol rate field while the roll-off was bad. Correcting
    // the roll-off alone picks that rate up: 6.9 × 1.13 = 7.797000.
    Retype(RollOff()->lineEdit(), "0.13");
    EXPECT_FALSE(IsRollOffRed());
    EXPECT_EQ(Text("edChannelWidth"), "7.797000");
}

// A calculation begins from the rounded text in a field, not from a more exact value kept behind
// it, so going there and back may differ in the last digit.
TEST_F(CATVBandwidthPage, EachDirectionStartsFromSixDecimals)
{
    // 51.287298 × 204/188 / 4 = 13.9130436, shown as 13.913044. Typing 16 below gives 16 / 1.15 =
    // 13.9130435, shown as 13.913043.
    Type("edInfoRate", "51.287298");
    EXPECT_EQ(Channel(), QStringList({"16.000000", "13.913044", "55.652174"}));

    Type("edChannelWidth", "16");
    EXPECT_EQ(Rates(), QStringList({"13.913043", "55.652174", "51.287298"}));

    // After the information-rate direction the displayed width is the
    // starting point of a constellation change.
    Choose("256-QAM");
    Type("edInfoRate", "50");
    ASSERT_EQ(Text("edChannelWidth"), "7.799202");
    Choose("64-QAM");
    // From the exact 50 Mbit/s, 64-QAM would have 6/8 of it, 37.500000. Starting from the rounded
    // width 7.799202 gives 37.499999, which shows that the displayed text was used.
    EXPECT_EQ(Rates(), QStringList({"6.781915", "40.691489", "37.499999"}));
}

TEST_F(CATVBandwidthPage, InvalidWidthTurnsRedAndClearsTheRates)
{
    // "1,5" holds the thousands separator; 1e308 MHz overflows the data rate
    // with 16-QAM; a channel has a width above zero.
    for (const char* width : {"", "abc", "1e400", "1,5", "8 ", "1e308", "0", "-0", "-1", "-8"}) {
        SCOPED_TRACE(std::string("width '") + width + "'");
        Type("edChannelWidth", "8");
        // Typing 8 again before each bad width proves that the rates recover and that the invalid
        // text is newly written every time.
        ASSERT_EQ(Rates(), QStringList({"6.956522", "27.826087", "25.643649"}));
        Type("edChannelWidth", width);
        EXPECT_TRUE(IsRed("edChannelWidth"));
        EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
    }
    Type("edChannelWidth", "8");
    EXPECT_FALSE(IsRed("edChannelWidth"));
}

// 1.7e308 fits a double, but × 204/188 it would be about 1.84e308, above the largest double of
// about 1.80e308, so the input is refused for what it leads to.
TEST_F(CATVBandwidthPage, InvalidInfoRateTurnsRedAndClearsTheChannel)
{
    for (const char* infoRate : {"", "abc", "1e400", "-", "1.7e308", "0", "-1"}) {
        SCOPED_TRACE(std::string("info rate '") + infoRate + "'");
        Type("edInfoRate", "50");
        ASSERT_EQ(Text("edDataRate"), "54.255319");
        Type("edInfoRate", infoRate);
        EXPECT_TRUE(IsRed("edInfoRate"));
        EXPECT_EQ(Channel(), QStringList({kInvalid, kInvalid, kInvalid}));
        // The width shows the invalid text here but is only an output in this direction, so it is
        // not marked as a wrong input.
        EXPECT_FALSE(IsRed("edChannelWidth"));
    }
}

// A constellation change has nothing to compute from unless the width field holds a number. It
// then reports invalid rates without turning the width red, as the user typed nothing wrong there.
TEST_F(CATVBandwidthPage, ConstellationChangeNeedsAWidthNumber)
{
    // Empty width: no rates of 0 MHz.
    Choose("64-QAM");
    EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
    EXPECT_FALSE(IsRed("edChannelWidth"));

    // The width shows "< invalid input >" after an invalid information rate.
    Type("edInfoRate", "abc");
    Choose("256-QAM");
    EXPECT_EQ(Text("edChannelWidth"), kInvalid);
    EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
    EXPECT_FALSE(IsRed("edChannelWidth"));

    // A number the program writes into the red input leaves it red.
    Type("edChannelWidth", "8");
    // 8 MHz with 256-QAM, the item chosen above, gives this info rate.
    EXPECT_EQ(Text("edInfoRate"), "51.287298");
    EXPECT_TRUE(IsRed("edInfoRate"));

    // A change whose rates overflow leaves no rates of the earlier item.
    Choose("QPSK");
    Type("edChannelWidth", "1e308");
    // With 2 bits per symbol, 1e308 / 1.15 × 2 is about 1.74e308 and still fits a double. The 4
    // bits of 16-QAM double it past the limit, so the same width becomes too large by the
    // constellation change alone.
    EXPECT_NE(Text("edDataRate"), kInvalid);
    Choose("16-QAM");
    EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
}

// Input and output both follow the locale: 1,5 / 1,15 = 1,304348 Mbaud is read and shown with the
// comma, and a point is refused.
TEST_F(CATVBandwidthPage, GermanSettingsUseTheComma)
{
    UnderSettings(QLocale(QLocale::German, QLocale::Germany));

    Type("edChannelWidth", "1,5");
    EXPECT_FALSE(IsRed("edChannelWidth"));
    EXPECT_EQ(Rates(), QStringList({"1,304348", "5,217391", "4,808184"}));

    Type("edChannelWidth", "1.5");
    EXPECT_TRUE(IsRed("edChannelWidth"));
    EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));

    Type("edInfoRate", "51,287298");
    EXPECT_EQ(Channel(), QStringList({"16,000000", "13,913044", "55,652174"}));

    // The roll-offs offered are written with the comma too.
    EXPECT_EQ(RollOff()->itemText(1), "0,13");
    // Choosing the item makes the page read its own comma text back: 6,952 × 1,13 = 7,855760.
    RollOff()->setCurrentIndex(1);
    Type("edSymbolRate", "6,952");
    EXPECT_EQ(Text("edChannelWidth"), "7,855760");
    EXPECT_FALSE(IsRollOffRed());
}

TEST_F(CATVBandwidthPage, CommaSettingsThatDoNotGroupWithAPointTakeNoPoint)
{
    // The point is no thousands separator here, so only the decimal rule refuses it.
    for (const QLocale& locale :
        {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        SCOPED_TRACE(locale.name().toStdString());
        UnderSettings(locale);
        // These two checks guard the premise of the test. If the locale data grouped with a point,
        // the refusal below would no longer show the decimal rule at work.
        ASSERT_EQ(locale.decimalPoint(), ",");
        ASSERT_NE(locale.groupSeparator(), ".");

        Type("edChannelWidth", "1.5");
        EXPECT_TRUE(IsRed("edChannelWidth"));
        EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
        Type("edInfoRate", "1.5");
        EXPECT_TRUE(IsRed("edInfoRate"));
        EXPECT_EQ(Channel(), QStringList({kInvalid, kInvalid, kInvalid}));

        // The comma is still accepted after the refusals, so it is the point that was turned down
        // and not the number.
        Type("edChannelWidth", "1,5");
        EXPECT_FALSE(IsRed("edChannelWidth"));
        EXPECT_EQ(Rates(), QStringList({"1,304348", "5,217391", "4,808184"}));
    }
}
