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

#include <ostream>

// Texts in failure messages, rather than their bytes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString kInvalid = "< invalid input >";

// A fresh page under fixed regional settings, so the "." of the tables
// holds whatever the machine's settings are.
class CATVBandwidthPage : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(savedLocale); }

    QLineEdit* Edit(const char* name) { return page.findChild<QLineEdit*>(name); }
    QComboBox* Constellation() { return page.findChild<QComboBox*>("edConstellation"); }

    void Type(const char* name, const QString& text) { Retype(Edit(name), text); }

    // Moves through the list with the keyboard to the named item.
    void Choose(const QString& constellation)
    {
        QComboBox* box = Constellation();
        const int index = box->findText(constellation);
        ASSERT_GE(index, 0) << constellation.toStdString();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), index);
    }

    QString Text(const char* name) { return Edit(name)->text(); }
    bool IsRed(const char* name)
    {
        const QPalette palette = Edit(name)->palette();
        return palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
    }

    QStringList Rates() { return {Text("edSymbolRate"), Text("edDataRate"), Text("edInfoRate")}; }
    QStringList Channel() { return {Text("edChannelWidth"), Text("edSymbolRate"), Text("edDataRate")}; }

    QLocale savedLocale;
    TfkvCATVBandwidth page;
};

} // namespace

TEST_F(CATVBandwidthPage, DesignStartsEmptyWithSixteenQam)
{
    struct Control {
        const char* name;
        const char* caption;
    };
    const Control labels[] = {
        {"Label1", "Channel width"},
        {"Label8", "MHz"},
        {"Label5", "Constellation"},
        {"Label6", "Symbol rate"},
        {"Label9", "Mbaud"},
        {"Label7", "Data rate"},
        {"Label4", "Mbit/s"},
        {"Label2", "Info rate"},
        {"Label3", "Mbit/s"},
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.name);
        const auto* widget = page.findChild<QLabel*>(label.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(ShownCaption(widget->text()), label.caption);
    }
    EXPECT_TRUE(page.findChild<QLabel*>("Label1")->font().bold());
    EXPECT_TRUE(page.findChild<QLabel*>("Label5")->font().bold());
    EXPECT_TRUE(page.findChild<QLabel*>("Label2")->font().bold());

    for (const char* name : {"edChannelWidth", "edSymbolRate", "edDataRate", "edInfoRate"}) {
        SCOPED_TRACE(name);
        const QLineEdit* edit = Edit(name);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    }
    EXPECT_TRUE(Edit("edSymbolRate")->isReadOnly());
    EXPECT_TRUE(Edit("edDataRate")->isReadOnly());
    EXPECT_FALSE(Edit("edChannelWidth")->isReadOnly());
    EXPECT_FALSE(Edit("edInfoRate")->isReadOnly());

    const QComboBox* box = Constellation();
    ASSERT_NE(box, nullptr);
    // Captions, fields and units in rows, the fields in one column.
    page.resize(page.sizeHint());
    page.layout()->activate();
    const auto control = [this](const char* name) { return page.findChild<QWidget*>(name); };
    ExpectInOneRow({control("Label1"), control("edChannelWidth"), control("Label8")});
    ExpectInOneRow({control("Label5"), box});
    ExpectInOneRow({control("Label6"), control("edSymbolRate"), control("Label9")});
    ExpectInOneRow({control("Label7"), control("edDataRate"), control("Label4")});
    ExpectInOneRow({control("Label2"), control("edInfoRate"), control("Label3")});
    ExpectInOneColumn(
        {control("edChannelWidth"), box, control("edSymbolRate"), control("edDataRate"), control("edInfoRate")});
    EXPECT_EQ(box->width(), control("edChannelWidth")->width());
    EXPECT_FALSE(box->isEditable());
    ASSERT_EQ(box->count(), static_cast<int>(kavlo::kConstellations.size()));
    for (int i = 0; i < box->count(); ++i)
        EXPECT_EQ(box->itemText(i).toStdString(), kavlo::kConstellations[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(box->currentText(), "16-QAM");

    QStringList tabOrder;
    for (QWidget* widget = Edit("edChannelWidth"); tabOrder.size() < 5; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus)
            tabOrder << widget->objectName();
    EXPECT_EQ(tabOrder, QStringList({"edChannelWidth", "edConstellation", "edSymbolRate", "edDataRate", "edInfoRate"}));
}

TEST_F(CATVBandwidthPage, WidthGivesTheRates)
{
    struct Case {
        const char* width;
        const char* constellation;
        QStringList rates;
    };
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
        EXPECT_EQ(Text("edChannelWidth"), c.width);
        EXPECT_FALSE(IsRed("edChannelWidth"));
    }
}

TEST_F(CATVBandwidthPage, InfoRateGivesTheChannel)
{
    struct Case {
        const char* infoRate;
        const char* constellation;
        QStringList channel;
    };
    const Case cases[] = {
        {"50", "256-QAM", {"7.799202", "6.781915", "54.255319"}},
        {"100", "256-QAM", {"15.598404", "13.563830", "108.510638"}},
        {"100", "1024-QAM", {"12.478723", "10.851064", "108.510638"}},
        {"38.465473", "64-QAM", {"8.000000", "6.956522", "41.739130"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.infoRate) + " Mbit/s " + c.constellation);
        Choose(c.constellation);
        Type("edInfoRate", c.infoRate);
        EXPECT_EQ(Channel(), c.channel);
        EXPECT_EQ(Text("edInfoRate"), c.infoRate);
        EXPECT_FALSE(IsRed("edInfoRate"));
    }
}

TEST_F(CATVBandwidthPage, EachDirectionStartsFromSixDecimals)
{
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
    EXPECT_EQ(Rates(), QStringList({"6.781915", "40.691489", "37.499999"}));
}

TEST_F(CATVBandwidthPage, InvalidWidthTurnsRedAndClearsTheRates)
{
    // "1,5" holds the thousands separator; 1e308 MHz overflows the data rate
    // with 16-QAM; a channel has a width above zero.
    for (const char* width : {"", "abc", "1e400", "1,5", "8 ", "1e308", "0", "-0", "-1", "-8"}) {
        SCOPED_TRACE(std::string("width '") + width + "'");
        Type("edChannelWidth", "8");
        ASSERT_EQ(Rates(), QStringList({"6.956522", "27.826087", "25.643649"}));
        Type("edChannelWidth", width);
        EXPECT_TRUE(IsRed("edChannelWidth"));
        EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
    }
    Type("edChannelWidth", "8");
    EXPECT_FALSE(IsRed("edChannelWidth"));
}

TEST_F(CATVBandwidthPage, InvalidInfoRateTurnsRedAndClearsTheChannel)
{
    for (const char* infoRate : {"", "abc", "1e400", "-", "1.7e308", "0", "-1"}) {
        SCOPED_TRACE(std::string("info rate '") + infoRate + "'");
        Type("edInfoRate", "50");
        ASSERT_EQ(Text("edDataRate"), "54.255319");
        Type("edInfoRate", infoRate);
        EXPECT_TRUE(IsRed("edInfoRate"));
        EXPECT_EQ(Channel(), QStringList({kInvalid, kInvalid, kInvalid}));
        EXPECT_FALSE(IsRed("edChannelWidth"));
    }
}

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
    EXPECT_EQ(Text("edInfoRate"), "51.287298");
    EXPECT_TRUE(IsRed("edInfoRate"));

    // A change whose rates overflow leaves no rates of the earlier item.
    Choose("QPSK");
    Type("edChannelWidth", "1e308");
    EXPECT_NE(Text("edDataRate"), kInvalid);
    Choose("16-QAM");
    EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
}

TEST_F(CATVBandwidthPage, GermanSettingsUseTheComma)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    Type("edChannelWidth", "1,5");
    EXPECT_FALSE(IsRed("edChannelWidth"));
    EXPECT_EQ(Rates(), QStringList({"1,304348", "5,217391", "4,808184"}));

    Type("edChannelWidth", "1.5");
    EXPECT_TRUE(IsRed("edChannelWidth"));
    EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));

    Type("edInfoRate", "51,287298");
    EXPECT_EQ(Channel(), QStringList({"16,000000", "13,913044", "55,652174"}));
}

TEST_F(CATVBandwidthPage, CommaSettingsThatDoNotGroupWithAPointTakeNoPoint)
{
    // The point is no thousands separator here, so only the decimal rule refuses it.
    for (const QLocale& locale :
        {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        ASSERT_EQ(locale.decimalPoint(), ",");
        ASSERT_NE(locale.groupSeparator(), ".");

        Type("edChannelWidth", "1.5");
        EXPECT_TRUE(IsRed("edChannelWidth"));
        EXPECT_EQ(Rates(), QStringList({kInvalid, kInvalid, kInvalid}));
        Type("edInfoRate", "1.5");
        EXPECT_TRUE(IsRed("edInfoRate"));
        EXPECT_EQ(Channel(), QStringList({kInvalid, kInvalid, kInvalid}));

        Type("edChannelWidth", "1,5");
        EXPECT_FALSE(IsRed("edChannelWidth"));
        EXPECT_EQ(Rates(), QStringList({"1,304348", "5,217391", "4,808184"}));
    }
}
