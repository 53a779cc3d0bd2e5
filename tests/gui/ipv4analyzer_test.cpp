#include "gui/app/kvmain.h"
#include "gui/kit/validitycolour.h"
#include "gui/pages/kvipv4analyzer.h"
#include "tests/gui/mnemonics.h"
#include "tests/gui/prefixjumps.h"
#include "tests/gui/qtprinters.h"
#include "tests/gui/typing.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The invalid red on the white base of the default light palette.
const QColor kRed = InvalidTextColour(Qt::white);
// Compared exactly, so the tests expect the default light palette with pure black text for valid
// input.
const QColor kBlack(0, 0, 0);
const QString kInvalid = QStringLiteral("< invalid input >");

// The eight outputs in the order the page lists them.
const char* const kOutputs[] = {
    "edOIP", "edOMask", "edONetwork", "edOBroadcast", "edOHosts", "edOSubnets", "edOHostMin", "edOHostMax"};

// The answers the command line gives too, after the analyzer's own.
const char* const kCommandLineOutputs[] = {"edOCIDR", "edOWildcard", "edOAddresses", "edOReverseZone"};

class IPv4AnalyzerTest : public ::testing::Test {
protected:
    // The page has to be shown because the tests click on it and check that side buttons are
    // visible.
    IPv4AnalyzerTest() { page.show(); }

    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns one. An unknown name is reported here, before the caller uses the null pointer.
    QLineEdit* Edit(const char* name)
    {
        auto* edit = page.findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }

    QString ResultLine() { return page.findChild<QLabel*>("edOPrivate")->text(); }

    // Reads the text back, so a field that filtered or reformatted its input would fail here and
    // not in a later, less clear check.
    void Type(const char* name, const QString& text)
    {
        Retype(Edit(name), text);
        ASSERT_EQ(Edit(name)->text(), text);
    }

    void ChooseNotation(const char* radioName)
    {
        auto* radio = page.findChild<QRadioButton*>(radioName);
        ASSERT_NE(radio, nullptr) << radioName;
        // On the caption: a radio button takes clicks on its circle and caption only.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(10, radio->height() / 2));
        ASSERT_TRUE(radio->isChecked()) << radioName;
    }

    // The texts come in the order of kOutputs, and the expected lists in the tests are matched by
    // position, so the two must change together.
    QStringList Outputs()
    {
        QStringList texts;
        for (const char* name : kOutputs)
            texts << Edit(name)->text();
        return texts;
    }

    QColor Colour(const char* name) { return Edit(name)->palette().color(QPalette::Text); }

    // Kept apart from Outputs() because these four do not follow the chosen notation.
    QStringList CommandLineOutputs()
    {
        QStringList texts;
        for (const char* name : kCommandLineOutputs)
            texts << Edit(name)->text();
        return texts;
    }

    void ExpectInvalidOutputs()
    {
        // The 8 and the 4 below are the lengths of the two name arrays; an output added to either
        // needs its number raised here.
        EXPECT_EQ(Outputs(), QStringList(8, kInvalid));
        EXPECT_EQ(CommandLineOutputs(), QStringList(4, kInvalid));
        // The result line goes blank where the edits show the invalid text.
        EXPECT_EQ(ResultLine(), "");
    }

    TfkvIPv4Analyzer page;
};

} // namespace

TEST_F(IPv4AnalyzerTest, ControlsCaptionsAndTabOrder)
{
    const struct {
        const char* label;
        const char* caption;
    } labels[] = {
        {"lbIIP", "IP address"},
        {"lbIMask", "Mask"},
        {"edOPrivate1", "Result"},
        {"lbOIPAddress", "IP address"},
        {"lbOMask", "Mask"},
        {"lbONetwork", "Network address"},
        {"lbOBroadcast", "Broadcast"},
        {"lbOHN", "Hosts / Subnets"},
        {"lbOFirstHost", "First host"},
        {"lbOLastHost", "Last host"},
        {"lbOCIDR", "CIDR"},
        {"lbOWildcard", "Wildcard mask"},
        {"lbOAddresses", "Addresses"},
        {"lbOReverseZone", "Reverse zone"},
    };
    for (const auto& [name, caption] : labels) {
        const auto* label = page.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(ShownCaption(label->text()), caption) << name;
        // Plain text keeps Qt from guessing that a caption is rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
    EXPECT_TRUE(page.findChild<QLabel*>("edOPrivate1")->font().bold());
    EXPECT_EQ(page.findChild<QGroupBox*>("RadioGroup1")->title(), "Output format");

    // Every output is read-only, the two with side buttons too.
    for (const char* name : kOutputs)
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
    for (const char* name : kCommandLineOutputs)
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
    for (const char* name : {"edIP", "edMask", "edCIDR"})
        EXPECT_FALSE(Edit(name)->isReadOnly()) << name;

    // The order of this list is the expected tab order: inputs first, then the outputs from top to
    // bottom, then the notations.
    const QStringList expected = {"edIP", "edMask", "edCIDR", "edOIP", "edOMask", "edONetwork", "edOBroadcast",
        "edOHosts", "edOSubnets", "edOHostMin", "edOHostMax", "edOCIDR", "edOWildcard", "edOAddresses",
        "edOReverseZone", "rbIP", "rbDEC", "rbHEX", "rbBIN"};
    QStringList chain;
    QWidget* widget = Edit("edIP");
    // The focus chain is a ring that also holds widgets such as labels and side buttons. Names
    // outside the expected list are skipped, and the walk ends when it is back at edIP.
    do {
        if (expected.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Edit("edIP"));
    EXPECT_EQ(chain, expected);
    QStringList radioCaptions;
    for (const char* name : {"rbIP", "rbDEC", "rbHEX", "rbBIN"})
        radioCaptions << ShownCaption(page.findChild<QRadioButton*>(name)->text());
    EXPECT_EQ(radioCaptions, QStringList({"IP", "DEC", "HEX", "BIN"}));
}

TEST_F(IPv4AnalyzerTest, StartsWithTheWholeAddressSpace)
{
    EXPECT_EQ(Edit("edIP")->text(), "0.0.0.0");
    EXPECT_EQ(Edit("edMask")->text(), "0.0.0.0");
    EXPECT_EQ(Edit("edCIDR")->text(), "0");
    EXPECT_TRUE(page.findChild<QRadioButton*>("rbIP")->isChecked());
    // For a /0 the host count is 2^32 - 2 = 4294967294, and the subnet count is 2^30 = 1073741824,
    // the number of /30 blocks.
    EXPECT_EQ(Outputs(), QStringList({"0.0.0.0", "0.0.0.0", "0.0.0.0", "255.255.255.255", "4294967294", "1073741824",
                             "0.0.0.1", "255.255.255.254"}));
    EXPECT_EQ(ResultLine(), "Class: A");
    for (const char* name : {"edIP", "edMask", "edCIDR"})
        EXPECT_EQ(Colour(name), kBlack) << name;
}

TEST_F(IPv4AnalyzerTest, WorkedExampleInEachNotation)
{
    Type("edIP", "192.168.1.1");
    Type("edCIDR", "24");
    EXPECT_EQ(Edit("edMask")->text(), "255.255.255.0");
    // Addresses and masks change with the notation, while the counts stay plain numbers in DEC,
    // become FE and 40 in HEX, and in BIN are written as four bytes parted by blanks instead of
    // dots. In DEC an address is one number: 192 * 2^24 + 168 * 2^16 + 1 * 256 + 1 = 3232235777.
    const struct {
        const char* radio;
        QStringList outputs;
    } notations[] = {
        {"rbIP", {"192.168.1.1", "255.255.255.0", "192.168.1.0", "192.168.1.255", "254", "64", "192.168.1.1",
                     "192.168.1.254"}},
        {"rbDEC", {"3232235777", "4294967040", "3232235776", "3232236031", "254", "64", "3232235777", "3232236030"}},
        {"rbHEX",
            {"C0.A8.01.01", "FF.FF.FF.00", "C0.A8.01.00", "C0.A8.01.FF", "FE", "40", "C0.A8.01.01", "C0.A8.01.FE"}},
        {"rbBIN", {"11000000.10101000.00000001.00000001", "11111111.11111111.11111111.00000000",
                      "11000000.10101000.00000001.00000000", "11000000.10101000.00000001.11111111",
                      "00000000 00000000 00000000 11111110", "00000000 00000000 00000000 01000000",
                      "11000000.10101000.00000001.00000001", "11000000.10101000.00000001.11111110"}},
    };
    for (const auto& notation : notations) {
        SCOPED_TRACE(notation.radio);
        // Only the notation changes here; the inputs typed above stay, so each pass shows that
        // switching alone recomputes the outputs.
        ChooseNotation(notation.radio);
        EXPECT_EQ(Outputs(), notation.outputs);
        // The result line reads the same in each notation.
        EXPECT_EQ(ResultLine(), "Private address / Class: C");
        for (const char* name : {"edIP", "edMask", "edCIDR"})
            EXPECT_EQ(Colour(name), kBlack) << name;
    }
}

TEST_F(IPv4AnalyzerTest, ValidPrefixLengthsWriteTheMask)
{
    // The prefix length is accepted in hexadecimal too: "$18" is 24, and " +0x10" is 16 despite
    // the leading blank and the sign. The /31 and /32 rows have no host range, so the first and
    // last host show a dash, the subnet count is 0 and words replace the host count.
    const struct {
        const char* address;
        const char* prefix;
        const char* mask;
        QStringList outputs;
        const char* resultLine;
    } cases[] = {
        {"10.0.0.0", "31", "255.255.255.254",
            {"10.0.0.0", "255.255.255.254", "10.0.0.0", "10.0.0.1", "Point to Point", "0", "-", "-"},
            "Private address / Class: A"},
        {"127.0.0.1", "32", "255.255.255.255",
            {"127.0.0.1", "255.255.255.255", "127.0.0.1", "127.0.0.1", "Single host", "0", "-", "-"},
            "Loopback / Class: A"},
        {"8.8.8.8", "$18", "255.255.255.0",
            {"8.8.8.8", "255.255.255.0", "8.8.8.0", "8.8.8.255", "254", "64", "8.8.8.1", "8.8.8.254"}, "Class: A"},
        {"8.8.8.8", " +0x10", "255.255.0.0",
            {"8.8.8.8", "255.255.0.0", "8.8.0.0", "8.8.255.255", "65534", "16384", "8.8.0.1", "8.8.255.254"},
            "Class: A"},
        {"224.0.0.1", "4", "240.0.0.0",
            {"224.0.0.1", "240.0.0.0", "224.0.0.0", "239.255.255.255", "268435454", "67108864", "224.0.0.1",
                "239.255.255.254"},
            "Multicast / Class: D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " /" + c.prefix);
        Type("edIP", c.address);
        Type("edCIDR", c.prefix);
        // The mask was never typed; it follows from the prefix length alone.
        EXPECT_EQ(Edit("edMask")->text(), c.mask);
        EXPECT_EQ(Outputs(), c.outputs);
        EXPECT_EQ(ResultLine(), c.resultLine);
        EXPECT_EQ(Colour("edCIDR"), kBlack);
        EXPECT_EQ(Colour("edMask"), kBlack);
    }
}

TEST_F(IPv4AnalyzerTest, CidrWildcardAddressesAndReverseZones)
{
    // The wildcard is the inverted mask, and the address count includes the network and broadcast
    // addresses. Reverse zones end on whole octets, so a prefix between two octets spans several:
    // a /23 covers two /24 zones, written as the first one and (+1), and a /12 covers 2^(16 - 12)
    // = 16 zones, written as (+15). A /0 has no octet left in its zone, and its count of 2^32 no
    // longer fits 32 bits.
    const struct {
        const char* address;
        const char* prefix;
        const char* radio;
        QStringList outputs;
    } cases[] = {
        {"192.168.1.10", "24", "rbIP", {"192.168.1.0/24", "0.0.0.255", "256", "1.168.192.in-addr.arpa"}},
        {"192.168.1.10", "23", "rbIP", {"192.168.0.0/23", "0.0.1.255", "512", "0.168.192.in-addr.arpa (+1)"}},
        // Dotted and decimal in any notation, as access lists and zone files take them.
        {"10.20.30.40", "32", "rbHEX", {"10.20.30.40/32", "0.0.0.0", "1", "40.30.20.10.in-addr.arpa"}},
        {"172.16.5.4", "12", "rbBIN", {"172.16.0.0/12", "0.15.255.255", "1048576", "16.172.in-addr.arpa (+15)"}},
        {"0.0.0.0", "0", "rbDEC", {"0.0.0.0/0", "255.255.255.255", "4294967296", "in-addr.arpa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " /" + c.prefix + " " + c.radio);
        // The notation is set before the inputs, so the outputs are computed with it already in
        // force.
        ChooseNotation(c.radio);
        Type("edIP", c.address);
        Type("edCIDR", c.prefix);
        EXPECT_EQ(CommandLineOutputs(), c.outputs);
    }
}

// "/" or a blank after a complete address moves on to the prefix length, as
// pasting "a.b.c.d/nn" fills the two; inside or after an incomplete address
// it is typed as ever.
TEST_F(IPv4AnalyzerTest, SlashOrBlankAfterACompleteAddressMovesToThePrefix)
{
    // The jump is checked by where the focus lands, which needs an active window.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // The third address has only three octets, so its slash and digits stay in the address edit,
    // the focus does not move and the prefix length is still 16.
    const TPrefixJumpCase cases[] = {
        {"192.168.1.10/24", "192.168.1.10", "24", "edCIDR"},
        {"10.0.0.1 8", "10.0.0.1", "8", "edCIDR"},
        {"192.168.1/24", "192.168.1/24", "16", "edIP"},
    };
    ExpectPrefixJumps(page, "edCIDR", "16", cases);
    // Inside the address the key is typed there.
    Type("edIP", "10.0.0.1");
    Edit("edIP")->setFocus();
    // Position 2 is right after "10". The address as a whole is complete, but the cursor is not at
    // its end, so the slash is inserted as text.
    Edit("edIP")->setCursorPosition(2);
    QTest::keyClick(Edit("edIP"), '/');
    EXPECT_EQ(Edit("edIP")->text(), "10/.0.0.1");
}

// A red input says why as its tooltip and to a screen reader, in the
// sentence kavlo-cli writes; a valid one says nothing.
void ExpectReason(QLineEdit* edit, const QString& reason)
{
    EXPECT_EQ(edit->toolTip(), reason);
    EXPECT_EQ(edit->accessibleDescription(), reason);
}

TEST_F(IPv4AnalyzerTest, InvalidPrefixLengthResetsTheMask)
{
    // A number that can be read but is too large gets a reason of its own; the others are refused
    // as no prefix length. The trailing blank in "24 " is refused, although a leading blank is
    // accepted.
    const struct {
        const char* prefix;
        const char* reason;
    } cases[] = {
        {"33", "prefix length 33 is above 32"},
        {"-1", "\"-1\" is not a prefix length"},
        {"", "the input is empty"},
        {"24 ", "\"24 \" is not a prefix length"},
        {"2a", "\"2a\" is not a prefix length"},
    };
    for (const auto& [prefix, reason] : cases) {
        SCOPED_TRACE(std::string("prefix \"") + prefix + "\"");
        Type("edIP", "192.168.1.1");
        Type("edCIDR", "16");
        ExpectReason(Edit("edCIDR"), "");
        Type("edCIDR", prefix);
        EXPECT_EQ(Colour("edCIDR"), kRed);
        ExpectReason(Edit("edCIDR"), reason);
        EXPECT_EQ(Edit("edMask")->text(), "0.0.0.0");
        EXPECT_EQ(Colour("edMask"), kBlack);
        ExpectInvalidOutputs();
    }
}

TEST_F(IPv4AnalyzerTest, MaskThatIsNoMaskResetsThePrefixLength)
{
    // Typed, a wildcard is no mask: only a paste reads it as one.
    const struct {
        const char* mask;
        const char* reason;
    } cases[] = {
        {"255.0.255.0", "255.0.255.0 is not a contiguous mask"},
        {"0.255.255.255", "0.255.255.255 is not a contiguous mask"},
        {"255.255.255", "255.255.255 has 3 octets, not 4"},
        {"255.255.256.0", "octet 3 is 256, above 255"},
    };
    for (const auto& [mask, reason] : cases) {
        SCOPED_TRACE(mask);
        // A nonzero prefix length first, so that its fall to 0 below comes from the bad mask.
        Type("edCIDR", "8");
        Type("edMask", mask);
        EXPECT_EQ(Colour("edMask"), kRed);
        ExpectReason(Edit("edMask"), reason);
        EXPECT_EQ(Edit("edCIDR")->text(), "0");
        EXPECT_EQ(Colour("edCIDR"), kBlack);
        ExpectInvalidOutputs();
    }
}

TEST_F(IPv4AnalyzerTest, MaskTypedKeyByKeyIsInvalidUntilComplete)
{
    Type("edIP", "172.20.1.2");
    // The trailing dot opens a fourth octet that is still empty, which is why the reason names
    // octet 4 and not a missing one.
    Type("edMask", "255.255.255.");
    EXPECT_EQ(Colour("edMask"), kRed);
    EXPECT_EQ(Edit("edCIDR")->text(), "0");
    ExpectInvalidOutputs();

    ExpectReason(Edit("edMask"), "octet 4 is \"\", not a number");

    // One more key completes the mask, and the prefix length, the colour, the reason and the
    // outputs must all recover without any other edit.
    QTest::keyClicks(Edit("edMask"), "0");
    EXPECT_EQ(Colour("edMask"), kBlack);
    ExpectReason(Edit("edMask"), "");
    EXPECT_EQ(Edit("edCIDR")->text(), "24");
    EXPECT_EQ(Edit("edONetwork")->text(), "172.20.1.0");
    EXPECT_EQ(ResultLine(), "Private address / Class: B");
}

TEST_F(IPv4AnalyzerTest, InvalidAddressLeavesMaskAndPrefixAlone)
{
    // Set once, ahead of the loop: an invalid address does not touch the mask or the prefix
    // length, so they still hold in the last round.
    Type("edCIDR", "24");
    const struct {
        const char* address;
        const char* reason;
    } cases[] = {
        {"1.2.3", "1.2.3 has 3 octets, not 4"},
        {"1.2.3.4.", "1.2.3.4. has 5 octets, not 4"},
        {"256.1.1.1", "octet 1 is 256, above 255"},
        {"1.2.3.\xEF\xBC\x94", "octet 4 is \"\xEF\xBC\x94\", not a number"},
    };
    for (const auto& [address, reason] : cases) {
        SCOPED_TRACE(address);
        // Converted explicitly because one address and its reason contain a character outside
        // ASCII, which must not be taken for a digit.
        Type("edIP", QString::fromUtf8(address));
        EXPECT_EQ(Colour("edIP"), kRed);
        ExpectReason(Edit("edIP"), QString::fromUtf8(reason));
        EXPECT_EQ(Edit("edMask")->text(), "255.255.255.0");
        EXPECT_EQ(Edit("edCIDR")->text(), "24");
        ExpectInvalidOutputs();
    }
}

// A notation change, or an edit of one input, never shows results computed
// from another input that is not valid.
TEST_F(IPv4AnalyzerTest, NoResultsWhileAnyInputIsInvalid)
{
    Type("edCIDR", "24");
    Type("edIP", "10.1.2.");
    // Switching the notation recomputes the outputs, and it must not do so from the last address
    // that was valid.
    ChooseNotation("rbHEX");
    ExpectInvalidOutputs();
    EXPECT_EQ(Colour("edIP"), kRed);

    Type("edIP", "10.1.2.3");
    // The notation chosen while the address was invalid takes effect as soon as the address can be
    // read.
    EXPECT_EQ(Edit("edOIP")->text(), "0A.01.02.03");
    EXPECT_EQ(Colour("edIP"), kBlack);

    Type("edMask", "255.0.255.0");
    // The bad mask has set the prefix length to 0, which is valid alone. A good address must not
    // bring results back for a /0 that nobody typed.
    Type("edIP", "10.1.2.4");
    EXPECT_EQ(Colour("edIP"), kBlack);
    EXPECT_EQ(Colour("edMask"), kRed);
    ExpectInvalidOutputs();
    ChooseNotation("rbDEC");
    ExpectInvalidOutputs();
}

TEST_F(IPv4AnalyzerTest, SideButtonsRaiseShowSubnetsWithTheirEdit)
{
    // Collects the senders in the order of the clicks, so the final comparison checks the sequence
    // as well as the widgets.
    QList<QWidget*> senders;
    QObject::connect(&page, &TfkvIPv4Analyzer::OnShowSubnets, [&](QWidget* sender) { senders << sender; });
    for (const char* name : {"edOHosts", "edOSubnets"}) {
        SCOPED_TRACE(name);
        QLineEdit* edit = Edit(name);
        // The side button is an action added to the line edit; Qt shows such an action as a
        // QToolButton child, which is what gets clicked below.
        ASSERT_EQ(edit->actions().size(), 1);
        const QIcon icon = edit->actions().first()->icon();
        EXPECT_FALSE(icon.isNull());
        EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
        auto* button = edit->findChild<QToolButton*>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The signal carries the edit and not the button, and this is how a receiver tells the host
    // count from the subnet count.
    EXPECT_EQ(senders, QList<QWidget*>({Edit("edOHosts"), Edit("edOSubnets")}));
}

TEST_F(IPv4AnalyzerTest, SideButtonWithNoHandlerDoesNothing)
{
    const QStringList before = Outputs();
    // With nothing connected to the signal, the click must leave the page's own outputs unchanged.
    QTest::mouseClick(Edit("edOSubnets")->findChild<QToolButton*>(), Qt::LeftButton);
    EXPECT_EQ(Outputs(), before);
}

TEST(IPv4AnalyzerInWindow, EveryControlInsideTheSheetAndEveryLabelWhole)
{
    // Uses the whole window because the page gets its real size only from the sheet that holds it.
    TfkvMain window;
    window.show();
    auto* page = window.findChild<TfkvIPv4Analyzer*>();
    ASSERT_NE(page, nullptr);
    // The longest result line of all.
    page->findChild<QLineEdit*>("edIP")->setText("100.64.0.1");
    page->findChild<QLineEdit*>("edCIDR")->setText("10");
    // Must hold before anything is measured, or the label check below would pass on a shorter
    // text.
    ASSERT_EQ(page->findChild<QLabel*>("edOPrivate")->text(), "Shared Address Space / Class: A");

    // Only direct children, because a widget's geometry is relative to its parent and can be
    // compared with the page's rectangle only when that parent is the page.
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(page->rect().contains(control->geometry())) << control->x() << "," << control->y();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // The size hint is the room the text needs; a label smaller than that would cut its
            // caption.
            EXPECT_LE(label->sizeHint().width(), label->width());
            EXPECT_LE(label->sizeHint().height(), label->height());
        }
    }
    // Stretching fields end where the prefix length and subnet count end, at the page's right.
    const auto* address = page->findChild<QLineEdit*>("edIP");
    // The address, the prefix length, the subnet count and the first output sit in different rows,
    // so equal right edges show that the rows line up.
    EXPECT_EQ(address->geometry().right(), page->findChild<QLineEdit*>("edCIDR")->geometry().right());
    EXPECT_EQ(address->geometry().right(), page->findChild<QLineEdit*>("edOSubnets")->geometry().right());
    EXPECT_EQ(address->geometry().right(), page->findChild<QLineEdit*>("edOIP")->geometry().right());
}
