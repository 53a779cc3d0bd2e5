/*
 * Types into a live IPv6 analyzer page and checks what it shows: network range, address block,
 * counts, reverse zones, embedded addresses and input colours. The fixture builds and shows a new
 * page for each test, so texts and notation start from the page's defaults. Widgets are looked up
 * by object name, which ties the tests to those names. Tests usually type an address and a prefix
 * length, optionally click a notation, then compare the read-only outputs. Inside one test the
 * page keeps its state, so a loop's case starts from what the case before left behind.
 */
#include "gui/kit/validitycolour.h"
#include "gui/pages/kvipv6analyzer.h"
#include "tests/gui/mnemonics.h"
#include "tests/gui/prefixjumps.h"
#include "tests/gui/typing.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The invalid red on the white base of the default light palette.
const QColor kRed = InvalidTextColour(Qt::white);
// The colour of accepted input. Like the red above, it holds only under a light palette, since
// tests compare it with the palette's text colour.
const QColor kBlack(0, 0, 0);
const QString kInvalid = QStringLiteral("< invalid input >");
const QString kLoopbackExpanded = QStringLiteral("0000:0000:0000:0000:0000:0000:0000:0001");

class IPv6AnalyzerTest : public ::testing::Test {
protected:
    IPv6AnalyzerTest() { page.show(); }

    // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. The
    // multi-line outputs are QPlainTextEdit widgets, so this lookup doesn't find them.
    QLineEdit* Edit(const char* name)
    {
        auto* edit = page.findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }

    // Reads the text back, so a field that drops or moves characters fails here rather than in a
    // later result check. The ASSERT leaves only this helper; the calling test runs on.
    void Type(const char* name, const QString& text)
    {
        Retype(Edit(name), text);
        ASSERT_EQ(Edit(name)->text(), text);
    }

    void ChooseNotation(const char* radioName)
    {
        auto* radio = page.findChild<QRadioButton*>(radioName);
        ASSERT_NE(radio, nullptr) << radioName;
        // Clicks near the left edge, halfway down. The default position is the centre, which can
        // miss the indicator and caption when the layout makes the button wider than both.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(10, radio->height() / 2));
        ASSERT_TRUE(radio->isChecked()) << radioName;
    }

    QString BlockType() { return page.findChild<QLabel*>("edOBlockType")->text(); }
    QString Start() { return Edit("edONetworkStart")->text(); }
    QString End() { return Edit("edONetworkEnd")->text(); }
    QColor Colour(const char* name) { return Edit(name)->palette().color(QPalette::Text); }

    // EXPECT rather than ASSERT, so one wrong output still lets the other two be reported.
    void ExpectResults(const QString& block, const QString& start, const QString& end)
    {
        EXPECT_EQ(BlockType(), block);
        EXPECT_EQ(Start(), start);
        EXPECT_EQ(End(), end);
    }

    // On invalid input the block label is empty, while both address fields show the placeholder
    // text.
    void ExpectInvalidOutputs() { ExpectResults("", kInvalid, kInvalid); }

    TfkvIPv6Analyzer page;
};

// A /128 holds a single address, so start and end are the same.
TEST_F(IPv6AnalyzerTest, OpensWithTheLoopbackAddress)
{
    EXPECT_EQ(Edit("edIP")->text(), "::1");
    EXPECT_EQ(Edit("edMask")->text(), "128");
    ExpectResults("Loopback", kLoopbackExpanded, kLoopbackExpanded);
    EXPECT_EQ(Colour("edIP"), kBlack);
    EXPECT_EQ(Colour("edMask"), kBlack);
    EXPECT_TRUE(page.findChild<QRadioButton*>("rbExpanded")->isChecked());
    EXPECT_TRUE(Edit("edONetworkStart")->isReadOnly());
    EXPECT_TRUE(Edit("edONetworkEnd")->isReadOnly());
}

TEST_F(IPv6AnalyzerTest, CaptionsOfTheDesign)
{
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {
        {"lbIIP", "IP address"},
        {"lbIMask", "Mask"},
        {"edOPrivate1", "Result"},
        {"lbONetworkStart", "Network start"},
        {"lbONetworkEnd", "Network end"},
        {"lbOAddresses", "Addresses"},
        {"lbOSubnets64", "/64 networks"},
        {"lbOReverseZone", "Reverse zone"},
        {"lbOEmbedded", "Embedded"},
    };
    for (const auto& label : labels) {
        const auto* control = page.findChild<QLabel*>(label.name);
        ASSERT_NE(control, nullptr) << label.name;
        EXPECT_EQ(ShownCaption(control->text()), label.caption);
    }
    EXPECT_TRUE(page.findChild<QLabel*>("edOPrivate1")->font().bold());
    EXPECT_EQ(page.findChild<QGroupBox*>("RadioGroup1")->title(), "Output format");
    EXPECT_EQ(ShownCaption(page.findChild<QRadioButton*>("rbExpanded")->text()), "Expanded");
    EXPECT_EQ(ShownCaption(page.findChild<QRadioButton*>("rbAlternative")->text()), "Alternative");
    EXPECT_EQ(ShownCaption(page.findChild<QRadioButton*>("rbCompressed")->text()), "Compressed");
    EXPECT_EQ(ShownCaption(page.findChild<QRadioButton*>("rbRfc5952")->text()), "RFC 5952");
}

TEST_F(IPv6AnalyzerTest, TabMovesThroughInputsOutputsAndNotation)
{
    // Qt gives keyboard focus only within an active window; without the wait, focusWidget() could
    // be null.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    Edit("edIP")->setFocus();
    // Begins with the field after edIP, which has the focus already. The two multi-line outputs
    // must pass Tab on, and the radio group is entered at rbExpanded, the button checked at the
    // start.
    const char* order[] = {"edMask", "edONetworkStart", "edONetworkEnd", "edOAddresses", "edOSubnets64",
        "edOReverseZone", "edOEmbedded", "rbExpanded"};
    for (const char* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
    }
}

// The inputs stay untouched while the notation changes, so each click alone must rewrite the
// outputs. A /64 on fe80::1 clears the low 64 bits for the start and sets them for the end.
TEST_F(IPv6AnalyzerTest, NotationSwitchRewritesBothAddresses)
{
    Type("edIP", "fe80::1");
    Type("edMask", "64");
    ExpectResults("Link Local", "FE80:0000:0000:0000:0000:0000:0000:0000", "FE80:0000:0000:0000:FFFF:FFFF:FFFF:FFFF");
    ChooseNotation("rbAlternative");
    ExpectResults("Link Local", "FE80:0:0:0:0:0:0:0", "FE80:0:0:0:FFFF:FFFF:FFFF:FFFF");
    ChooseNotation("rbCompressed");
    ExpectResults("Link Local", "FE80::", "FE80::FFFF:FFFF:FFFF:FFFF");
    // What kavlo-cli writes: lower case, a lone zero group left standing.
    ChooseNotation("rbRfc5952");
    ExpectResults("Link Local", "fe80::", "fe80::ffff:ffff:ffff:ffff");
    Type("edIP", "2001:db8:0:1:1:1:1:1");
    Type("edMask", "128");
    ExpectResults("Documentation", "2001:db8:0:1:1:1:1:1", "2001:db8:0:1:1:1:1:1");
    // Compressed folds even a single zero group: 2001:DB8::1:1:1:1:1 has seven written groups, so
    // "::" stands for one. RFC 5952 kept that group as 0 just above.
    ChooseNotation("rbCompressed");
    EXPECT_EQ(Start(), "2001:DB8::1:1:1:1:1");
    ChooseNotation("rbExpanded");
    EXPECT_EQ(Start(), "2001:0DB8:0000:0001:0001:0001:0001:0001");
}

TEST_F(IPv6AnalyzerTest, BlocksAndRanges)
{
    ChooseNotation("rbCompressed");
    // The block follows the typed address, not the range: 2a00::1 stays Unicast with length 0,
    // although the range then spans the whole address space. $80 and 0x80 are both hexadecimal for
    // 128, hence a single address.
    const struct {
        const char* address;
        const char* mask;
        const char* block;
        const char* start;
        const char* end;
    } cases[] = {
        {"2001:db8::1", "32", "Documentation", "2001:DB8::", "2001:DB8:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"ff02::1", "16", "Multicast", "FF02::", "FF02:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"2a00::1", "0", "Unicast", "::", "FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"},
        {"2a00::1", "128", "Unicast", "2A00::1", "2A00::1"},
        {"::ffff:192.0.2.1", "96", "IPv4 Mapped", "::FFFF:0:0", "::FFFF:FFFF:FFFF"},
        // The prefix length reader takes a blank in front and base prefixes.
        {"fe80::1", " 64", "Link Local", "FE80::", "FE80::FFFF:FFFF:FFFF:FFFF"},
        {"fe80::1", "$80", "Link Local", "FE80::1", "FE80::1"},
        {"fe80::1", "0x80", "Link Local", "FE80::1", "FE80::1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + "/" + c.mask);
        Type("edIP", c.address);
        Type("edMask", c.mask);
        ExpectResults(c.block, c.start, c.end);
        EXPECT_EQ(Colour("edIP"), kBlack);
        EXPECT_EQ(Colour("edMask"), kBlack);
    }
}

// What the command line answers too: the counts, one zone a line and one
// embedding scheme a line.
TEST_F(IPv6AnalyzerTest, CountsZonesAndEmbeddedAddresses)
{
    // Addresses are 2^(128 - length) and /64 networks 2^(64 - length): /32 gives 2^96 and 2^32.
    // Past 64 no whole /64 fits, shown as "-". Zones end on four-bit digits, so /126 needs 2^2 = 4
    // zones of 32 digits. Teredo stores port and client inverted: 63bf becomes 9c40, which is
    // 40000, and 3fff:fdd2 becomes c000:022d, which is 192.0.2.45. "none" means a valid address
    // with nothing embedded, unlike the placeholder for a missing length.
    const struct {
        const char* address;
        const char* length;
        QString addresses;
        QString subnets;
        QString zones;
        QString embedded;
    } cases[] = {
        {"2001:0:4136:e378:8000:63bf:3fff:fdd2", "32", "79228162514264337593543950336", "4294967296",
            "0.0.0.0.1.0.0.2.ip6.arpa", "Teredo: Server 65.54.227.120, Client 192.0.2.45, Port 40000, Flags 0x8000"},
        {"fe80::5efe:192.0.2.1", "126", "4", "-",
            "0.0.2.0.0.0.0.c.e.f.e.5.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.e.f.ip6.arpa\n"
            "1.0.2.0.0.0.0.c.e.f.e.5.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.e.f.ip6.arpa\n"
            "2.0.2.0.0.0.0.c.e.f.e.5.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.e.f.ip6.arpa\n"
            "3.0.2.0.0.0.0.c.e.f.e.5.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.e.f.ip6.arpa",
            "ISATAP: 192.0.2.1"},
        {"2002:c000:201::1", "48", "1208925819614629174706176", "65536", "1.0.2.0.0.0.0.c.2.0.0.2.ip6.arpa",
            "6to4: 192.0.2.1"},
        {"2001:db8::1", "64", "18446744073709551616", "1", "0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa", "none"},
        {"2001:db8::1", "", kInvalid, kInvalid, kInvalid, kInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " /" + c.length);
        Type("edIP", c.address);
        Type("edMask", c.length);
        EXPECT_EQ(Edit("edOAddresses")->text(), c.addresses);
        EXPECT_EQ(Edit("edOSubnets64")->text(), c.subnets);
        EXPECT_EQ(page.findChild<QPlainTextEdit*>("edOReverseZone")->toPlainText(), c.zones);
        EXPECT_EQ(page.findChild<QPlainTextEdit*>("edOEmbedded")->toPlainText(), c.embedded);
    }
}

TEST_F(IPv6AnalyzerTest, SlashOrBlankAfterACompleteAddressMovesToThePrefix)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // "2001:db8:" is not yet an address, so the slash stays in the text, the prefix length remains
    // 128 and the focus stays in edIP.
    const TPrefixJumpCase cases[] = {
        {"2001:db8::1/48", "2001:db8::1", "48", "edMask"},
        {"fe80::1 64", "fe80::1", "64", "edMask"},
        {"2001:db8:/48", "2001:db8:/48", "128", "edIP"},
    };
    ExpectPrefixJumps(page, "edMask", "128", cases);
}

TEST_F(IPv6AnalyzerTest, InvalidPrefixLengthTurnsRed)
{
    // 129 is the first value past the limit. A blank behind the number is refused, though one in
    // front is accepted, and "12a" has a hexadecimal digit without a base prefix.
    for (const char* mask : {"129", "", "-1", "64 ", "300", "12a"}) {
        SCOPED_TRACE(mask);
        // A valid length first, so each case must turn a black field red and clear results that
        // were showing.
        Type("edMask", "64");
        Type("edMask", mask);
        EXPECT_EQ(Colour("edMask"), kRed);
        EXPECT_EQ(Colour("edIP"), kBlack);
        ExpectInvalidOutputs();
    }
}

// Each input is coloured by its own text: the prefix length keeps its valid 128 and stays black
// while the address is red.
TEST_F(IPv6AnalyzerTest, InvalidAddressTurnsRed)
{
    // A slash or blank after a complete address moves on to the prefix
    // length; after an incomplete one it is part of the address.
    for (const char* address : {"fe80::1%eth0", "2001:db8:/32", "1::2::3", "fe80: :1", ""}) {
        SCOPED_TRACE(address);
        Type("edIP", "fe80::1");
        Type("edIP", address);
        EXPECT_EQ(Colour("edIP"), kRed);
        EXPECT_EQ(Colour("edMask"), kBlack);
        ExpectInvalidOutputs();
    }
}

// Typing fe80::1 key by key, the text first becomes an address at the second colon, as "fe80::".
// Before that the field must be red and the start must show the placeholder.
TEST_F(IPv6AnalyzerTest, EveryKeystrokeIsJudged)
{
    Type("edIP", "");
    const struct {
        char key;
        bool valid;
    } keys[] = {{'f', false}, {'e', false}, {'8', false}, {'0', false}, {':', false}, {':', true}, {'1', true}};
    for (const auto& key : keys) {
        QTest::keyClick(Edit("edIP"), key.key);
        // Set after the key press, so a failure message shows the text including the new
        // character.
        SCOPED_TRACE(Edit("edIP")->text().toStdString());
        EXPECT_EQ(Colour("edIP"), key.valid ? kBlack : kRed);
        EXPECT_EQ(Start() == kInvalid, !key.valid);
    }
    EXPECT_EQ(BlockType(), "Link Local");
}

// The other input's text is checked too: results never come from a red input.
TEST_F(IPv6AnalyzerTest, ValidEditBesideAnInvalidInputShowsNoResults)
{
    // Here the last edit is the valid prefix length; it must not bring back results for the bad
    // address beside it.
    Type("edIP", "fe80::1%eth0");
    Type("edMask", "64");
    EXPECT_EQ(Colour("edIP"), kRed);
    EXPECT_EQ(Colour("edMask"), kBlack);
    ExpectInvalidOutputs();

    Type("edIP", "fe80::1");
    Type("edMask", "300");
    // The reverse case: a new valid address must leave the prefix length red and the outputs empty
    // of results.
    Type("edIP", "fe80::2");
    EXPECT_EQ(Colour("edIP"), kBlack);
    EXPECT_EQ(Colour("edMask"), kRed);
    ExpectInvalidOutputs();

    // Switching the notation writes the outputs again, and must not revive an old range while an
    // input is invalid.
    ChooseNotation("rbCompressed");
    ExpectInvalidOutputs();
    EXPECT_EQ(Colour("edMask"), kRed);

    // Correcting the length brings the results back in the notation chosen meanwhile. 44 bits are
    // two whole groups and 12 bits of the third, so the third group runs from 0 to F and the last
    // five end as FFFF.
    Type("edMask", "44");
    ExpectResults("Link Local", "FE80::", "FE80::F:FFFF:FFFF:FFFF:FFFF:FFFF");
}

} // namespace
