/*
 * Types into the IPv4 to IPv6 converter page and checks the addresses, notations and input colours
 * that result. The host alone determines five of the six forms in kOutputs, Teredo also needs the
 * server and the port, and the NAT64 form combines the host with a prefix field of its own. Most
 * tests compare against kWorkedExample or a copy with its last entry replaced, so its order must
 * match kOutputs. The last test places the page in the main window, because only there can its
 * real layout be measured.
 */
#include "gui/app/kvmain.h"
#include "gui/kit/validitycolour.h"
#include "gui/pages/kvipv4toipv6converter.h"
#include "tests/gui/mnemonics.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The invalid red on the white base of the default light palette.
const QColor kRed = InvalidTextColour(Qt::white);
// The colour of valid text, and also of an input that has not been edited yet.
const QColor kBlack(0, 0, 0);
// Shown in place of an address that cannot be formed; distinct from the empty outputs of an
// untouched page.
const QString kInvalid = "< invalid input >";

// Outputs from top to bottom.
const char* const kOutputs[] = {
    "edOIPv6Compatible", "edOIPv6Mapped", "edOIPv6SIIT", "edOIPv66to4", "edOIPv66over4", "edOIPv6Teredo"};

const QStringList kWorkedExample = {
    "0000:0000:0000:0000:0000:0000:C000:0201",
    "0000:0000:0000:0000:0000:FFFF:C000:0201",
    "0000:0000:0000:0000:FFFF:0000:C000:0201",
    "2002:C000:0201:0000:0000:0000:0000:0000",
    "FE80:0000:0000:0000:0000:0000:C000:0201",
    "2001:0000:CB00:7101:8000:63BF:3FFF:FDFE",
};

// Holds one page per test, not shown on screen; fields are found by object name, so renaming one
// in the page breaks the lookups here.
class Converter : public ::testing::Test {
protected:
    QLineEdit* Edit(const char* name) const
    {
        // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
        // function that returns one. The name in the message tells which field is missing.
        auto* edit = page.findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QLineEdit* Host() const { return Edit("edIIPv4Host"); }
    QLineEdit* Server() const { return Edit("edIIPv4Server"); }
    QLineEdit* Port() const { return Edit("edIIPv4Port"); }

    // Static and given the field, so it also serves pages other than the fixture's. The page marks
    // validity through the palette's Text colour, which is what is read here.
    static QColor FontColour(const QLineEdit* edit) { return edit->palette().color(QPalette::Text); }

    // Collects the six forms in kOutputs order. The NAT64 output is not among them and has to be
    // read separately.
    QStringList Outputs() const
    {
        QStringList texts;
        for (const char* name : kOutputs)
            texts << Edit(name)->text();
        return texts;
    }
    QString Teredo() const { return Edit("edOIPv6Teredo")->text(); }

    TfkvIPv4toIPv6Converter page;
};

TEST_F(Converter, ControlsCarryTheirCaptions)
{
    // The names are the page's object names and do not reliably describe the control: edOPrivate1
    // is a label, and lbOIPv66over5 carries the Teredo caption.
    const std::pair<const char*, QString> labels[] = {
        {"lbIIPv4Host", "Host"},
        {"lbIIPv4Server", "Server"},
        {"lbIIPv4Port", "Port"},
        {"edOPrivate1", "Result"},
        {"lbOIPv6Compatible", "Compatible"},
        {"lbOIPv6Mapped", "Mapped"},
        {"lbOIPv6SIIT", "SIIT"},
        {"lbOIPv66to4", "6to4"},
        {"lbOIPv66over4", "6over4"},
        {"lbOIPv66over5", "Teredo"},
    };
    for (const auto& [name, caption] : labels) {
        SCOPED_TRACE(name);
        const auto* label = page.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(ShownCaption(label->text()), caption);
        // Plain text keeps QLabel from guessing whether a caption is rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_TRUE(page.findChild<QLabel*>("edOPrivate1")->font().bold());

    const auto* group = page.findChild<QGroupBox*>("GroupBox1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Teredo");
    // Server and port sit inside the Teredo box because they affect that form alone. The layout
    // test relies on this shared parent when it compares their positions.
    EXPECT_EQ(Server()->parentWidget(), group);
    EXPECT_EQ(Port()->parentWidget(), group);

    for (const char* name : kOutputs)
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
    for (QLineEdit* input : {Host(), Server(), Port()})
        EXPECT_FALSE(input->isReadOnly()) << input->objectName().toStdString();
}

TEST_F(Converter, TabOrderRunsTopToBottom)
{
    const QStringList expected = {"edIIPv4Host", "edIIPv4Server", "edIIPv4Port", "edOIPv6Compatible", "edOIPv6Mapped",
        "edOIPv6SIIT", "edOIPv66to4", "edOIPv66over4", "edOIPv6Teredo", "edONAT64", "edINAT64Prefix", "rbExpanded",
        "rbAlternative", "rbCompressed", "rbRfc5952"};
    QStringList order;
    QWidget* widget = Host();
    // Qt's focus chain is a ring, so the walk starts at the host and ends on returning to it. The
    // test comes after the step because the walk begins on the very widget that ends it. Widgets
    // that Tab does not reach, such as labels, are passed over.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Host());
    EXPECT_EQ(order, expected);
}

TEST_F(Converter, StartsWithEveryFieldEmpty)
{
    for (QLineEdit* input : {Host(), Server(), Port()})
        EXPECT_TRUE(input->text().isEmpty());
    // Empty, not invalid: the invalid text appears only once something has been typed. The NAT64
    // prefix is not covered here, as it starts with a preset value.
    EXPECT_EQ(Outputs(), QStringList(6, QString()));
}

TEST_F(Converter, WorkedExampleAsTyped)
{
    // Keys arrive one at a time, so each field passes through unfinished texts such as "192." that
    // are invalid. The final black shows that the colour recovers once the text is complete.
    QTest::keyClicks(Host(), "192.0.2.1");
    QTest::keyClicks(Server(), "203.0.113.1");
    QTest::keyClicks(Port(), "40000");
    EXPECT_EQ(Outputs(), kWorkedExample);
    for (QLineEdit* input : {Host(), Server(), Port()})
        EXPECT_EQ(FontColour(input), kBlack) << input->objectName().toStdString();
}

// The NAT64 form under the prefix typed, red and invalid for a prefix of
// another length or one that takes no host (a /96 with its u-octet set).
TEST_F(Converter, Nat64FormUnderItsPrefix)
{
    // A /96 prefix takes the host as its last 32 bits, and a /32 takes it right behind itself.
    // Shorter prefixes must keep bits 64 to 71 zero, so a host crossing them is split: under
    // 2001:db8:100::/40 the octets C0 00 02 fill bits 40 to 63, a zero octet follows, then 01,
    // giving 01C0:0002:0001. Under /64 the zero octet comes first, giving 00C0:0002:0100.
    const struct {
        const char* prefix;
        QString nat64;
    } cases[] = {
        {"64:ff9b::/96", "0064:FF9B:0000:0000:0000:0000:C000:0201"},
        {"2001:db8::/32", "2001:0DB8:C000:0201:0000:0000:0000:0000"},
        {"2001:db8:100::/40", "2001:0DB8:01C0:0002:0001:0000:0000:0000"},
        {"2001:db8::/64", "2001:0DB8:0000:0000:00C0:0002:0100:0000"},
        {"2001:db8::/95", kInvalid},
        {"2001:db8::", kInvalid},
        {"64:ff9b:0:0:ff00::/96", kInvalid},
    };
    QTest::keyClicks(Host(), "192.0.2.1");
    QLineEdit* prefix = Edit("edINAT64Prefix");
    EXPECT_EQ(prefix->text(), "64:ff9b::/96");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The field is emptied first because typed keys are added to the text already there, be it
        // the preset or the previous case.
        prefix->selectAll();
        QTest::keyClick(prefix, Qt::Key_Delete);
        QTest::keyClicks(prefix, c.prefix);
        EXPECT_EQ(Edit("edONAT64")->text(), c.nat64);
        // A length of the six whose /96 takes no host is a valid prefix still.
        const bool valid = c.nat64 != kInvalid || QString(c.prefix).startsWith("64:ff9b:0:0:ff00");
        // Colour and output can disagree: 64:ff9b:0:0:ff00::/96 is well formed and stays black
        // though no address results, while /95 or a missing length turns the field red.
        EXPECT_EQ(FontColour(prefix), valid ? kBlack : kRed);
    }
}

// Each notation rewrites every form; before the first input there is none to rewrite.
TEST_F(Converter, EveryFormInTheNotationChosen)
{
    auto* rfc5952 = page.findChild<QRadioButton*>("rbRfc5952");
    ASSERT_NE(rfc5952, nullptr);
    // Choosing a notation on an untouched page must not bring up the invalid text. The choice is
    // kept and applies to the addresses typed next.
    rfc5952->click();
    EXPECT_EQ(Outputs(), QStringList(6, QString()));
    QTest::keyClicks(Host(), "192.0.2.1");
    QTest::keyClicks(Server(), "203.0.113.1");
    QTest::keyClicks(Port(), "40000");
    // The two short notations differ in more than letter case. RFC 5952 does not shorten a single
    // zero group, so Teredo keeps 2001:0:cb00, while rbCompressed writes 2001::CB00. Where there
    // are two zero runs, as in SIIT, the longer one is shortened: ::ffff:0:c000:201.
    const struct {
        const char* radio;
        QStringList forms;
    } cases[] = {
        {"rbRfc5952", {"::c000:201", "::ffff:c000:201", "::ffff:0:c000:201", "2002:c000:201::", "fe80::c000:201",
                          "2001:0:cb00:7101:8000:63bf:3fff:fdfe", "64:ff9b::c000:201"}},
        {"rbCompressed", {"::C000:201", "::FFFF:C000:201", "::FFFF:0:C000:201", "2002:C000:201::", "FE80::C000:201",
                             "2001::CB00:7101:8000:63BF:3FFF:FDFE", "64:FF9B::C000:201"}},
        {"rbAlternative",
            {"0:0:0:0:0:0:C000:201", "0:0:0:0:0:FFFF:C000:201", "0:0:0:0:FFFF:0:C000:201", "2002:C000:201:0:0:0:0:0",
                "FE80:0:0:0:0:0:C000:201", "2001:0:CB00:7101:8000:63BF:3FFF:FDFE", "64:FF9B:0:0:0:0:C000:201"}},
        {"rbExpanded", kWorkedExample + QStringList{"0064:FF9B:0000:0000:0000:0000:C000:0201"}},
    };
    // The first case clicks the button already chosen, so it checks the forms as they were typed;
    // the later ones check that existing results are rewritten without new input. The NAT64 form
    // is added as a seventh entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        page.findChild<QRadioButton*>(c.radio)->click();
        EXPECT_EQ(Outputs() << Edit("edONAT64")->text(), c.forms);
    }
}

TEST_F(Converter, FirstKeystrokeOnEmptyPageTurnsHostRed)
{
    // A lone "1" is not an address. The outputs go from empty to invalid together, including
    // Teredo, whose server and port were not touched.
    QTest::keyClicks(Host(), "1");
    EXPECT_EQ(FontColour(Host()), kRed);
    EXPECT_EQ(Outputs(), QStringList(6, kInvalid));
}

TEST_F(Converter, HostAloneGivesTheFiveSingleForms)
{
    QTest::keyClicks(Host(), "192.0.2.1");
    QStringList expected = kWorkedExample;
    // Without server and port there is no Teredo form, but the other five must not wait for them.
    expected.last() = kInvalid;
    EXPECT_EQ(Outputs(), expected);
    EXPECT_EQ(FontColour(Host()), kBlack);
}

TEST_F(Converter, HostTurningInvalidClearsEveryOutput)
{
    QTest::keyClicks(Host(), "192.0.2.1");
    QTest::keyClicks(Server(), "203.0.113.1");
    QTest::keyClicks(Port(), "40000");
    QTest::keyClicks(Host(), "9"); // 192.0.2.19 is still valid
    EXPECT_EQ(Edit("edOIPv6Compatible")->text(), "0000:0000:0000:0000:0000:0000:C000:0213");
    QTest::keyClicks(Host(), "99"); // 192.0.2.1999 is not
    EXPECT_EQ(FontColour(Host()), kRed);
    EXPECT_EQ(Outputs(), QStringList(6, kInvalid));
}

// The host is valid; server and port decide the Teredo output alone.
TEST_F(Converter, ServerAndPortDecideTeredoAlone)
{
    struct Case {
        const char* server;
        const char* port;
        QString teredo;
        QColor serverColour; // after typing the server (black when left empty)
        QColor portColour; // after typing the port (black when left empty)
    };
    // The port is stored inverted, so 0 appears as FFFF and 65535 as 0000, the two ends of the
    // accepted range. $FFFF is read as hexadecimal 65535. A trailing space is rejected, not
    // trimmed. A field left empty makes Teredo invalid but stays black, because typing an empty
    // string causes no edit.
    const Case cases[] = {
        {"203.0.113.1", "0", "2001:0000:CB00:7101:8000:FFFF:3FFF:FDFE", kBlack, kBlack},
        {"203.0.113.1", "65535", "2001:0000:CB00:7101:8000:0000:3FFF:FDFE", kBlack, kBlack},
        {"203.0.113.1", "$FFFF", "2001:0000:CB00:7101:8000:0000:3FFF:FDFE", kBlack, kBlack},
        {"203.0.113.1", "65536", kInvalid, kBlack, kRed},
        {"203.0.113.1", "-1", kInvalid, kBlack, kRed},
        {"203.0.113.1", "40000 ", kInvalid, kBlack, kRed},
        {"203.0.113.1", "4x", kInvalid, kBlack, kRed},
        {"203.0.113.1", "", kInvalid, kBlack, kBlack},
        {"", "40000", kInvalid, kBlack, kBlack},
        {"203.0.113", "40000", kInvalid, kRed, kBlack},
        {"203.0.113.256", "40000", kInvalid, kRed, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("server \"") + c.server + "\", port \"" + c.port + "\"");
        // A new page for each case: an input stays black only while it has not been edited, and
        // clearing one left over from the previous case would already be an edit.
        TfkvIPv4toIPv6Converter fresh;
        auto* host = fresh.findChild<QLineEdit*>("edIIPv4Host");
        auto* server = fresh.findChild<QLineEdit*>("edIIPv4Server");
        auto* port = fresh.findChild<QLineEdit*>("edIIPv4Port");
        QTest::keyClicks(host, "192.0.2.1");
        QTest::keyClicks(server, c.server);
        QTest::keyClicks(port, c.port);

        QStringList texts;
        for (const char* name : kOutputs)
            texts << fresh.findChild<QLineEdit*>(name)->text();
        // The first five forms must come out unchanged whatever the server and port hold, so only
        // the last entry is replaced.
        QStringList expected = kWorkedExample;
        expected.last() = c.teredo;
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(FontColour(host), kBlack);
        EXPECT_EQ(FontColour(server), c.serverColour);
        EXPECT_EQ(FontColour(port), c.portColour);
    }
}

TEST_F(Converter, ErasingThePortTurnsItRed)
{
    QTest::keyClicks(Host(), "192.0.2.1");
    QTest::keyClicks(Server(), "203.0.113.1");
    // A single digit is already a valid port. Erasing it leaves the same empty text as an
    // untouched field, but since it was edited it counts as invalid and turns red.
    QTest::keyClicks(Port(), "4");
    EXPECT_NE(Teredo(), kInvalid);
    QTest::keyClick(Port(), Qt::Key_Backspace);
    EXPECT_EQ(FontColour(Port()), kRed);
    EXPECT_EQ(Teredo(), kInvalid);
}

// Width available to the text of a line edit, inside its frame and margins.
int TextAreaWidth(const QLineEdit* edit)
{
    // initFrom fills in just the general widget state. The frame width has to be set as well,
    // before the style is asked for the contents rectangle, or the frame would not be taken into
    // account.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int kLineEditSideMargin = 2; // QLineEdit's own inner padding on each side
    // The text margins and the 2 pixels of padding per side lie inside the style's rectangle, so
    // they are subtracted here; with no margins set, that takes 4 pixels off.
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditSideMargin;
}

TEST(ConverterInMainWindow, EveryLabelAndAddressShowsWhole)
{
    TfkvMain window;
    auto* ipv4Tabs = window.findChild<QTabWidget*>("PageControl2");
    // The outer tab and then the inner one are brought to the front before the window is shown, so
    // that the converter is the visible page and gets its final layout.
    window.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(window.findChild<QWidget*>("tsIPv4"));
    ipv4Tabs->setCurrentWidget(window.findChild<QWidget*>("tsIPv4toIPv6"));
    window.show();
    // Positions and widths are reliable only once the window is on screen; ending the test here
    // avoids a string of misleading size failures.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* page = window.findChild<TfkvIPv4toIPv6Converter*>();
    ASSERT_NE(page, nullptr);
    // Fills the outputs with full addresses of 39 characters, eight groups of four digits and
    // seven colons, so the width checks below measure long texts and not empty fields.
    QTest::keyClicks(page->findChild<QLineEdit*>("edIIPv4Host"), "192.0.2.1");
    QTest::keyClicks(page->findChild<QLineEdit*>("edIIPv4Server"), "203.0.113.1");
    QTest::keyClicks(page->findChild<QLineEdit*>("edIIPv4Port"), "40000");

    // The port keeps its width at the right edge of the group box, beside the server.
    const auto* group = page->findChild<QGroupBox*>("GroupBox1");
    const auto* server = page->findChild<QLineEdit*>("edIIPv4Server");
    const auto* port = page->findChild<QLineEdit*>("edIIPv4Port");
    EXPECT_GT(port->x(), server->geometry().right());
    EXPECT_EQ(port->y(), server->y());
    // QRect::right() is the last pixel inside the field, so a difference of 16 means 15 free
    // pixels between the port and the edge of the box.
    EXPECT_LE(group->width() - port->geometry().right(), 16);

    // The area of the widget that holds the page. Control positions are mapped into it, so a
    // control cut off by the tab fails even if it lies within the page itself.
    const QRect sheet = page->parentWidget()->rect();
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(ShownCaption(label->text())));
        EXPECT_TRUE(sheet.contains(QRect(label->mapTo(page->parentWidget(), QPoint()), label->size())));
    }
    // Finds the fields by type, so the NAT64 pair is measured too, as would be any field added
    // later.
    for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_GE(TextAreaWidth(edit), edit->fontMetrics().horizontalAdvance(edit->text()));
        EXPECT_TRUE(sheet.contains(QRect(edit->mapTo(page->parentWidget(), QPoint()), edit->size())));
    }
    // Lets a developer look at the page: KAVLO_SCREENSHOT=converter.png
    if (const QString path = qEnvironmentVariable("KAVLO_SCREENSHOT"); !path.isEmpty())
        window.grab().save(path);
}

} // namespace
