#include "gui/pages/kvipv4analyzer.h"
#include "gui/pages/kvipv4subnets.h"
#include "gui/pages/kvipv6analyzer.h"
#include "tests/gui/clipboardtesting.h"
#include "tests/gui/qtprinters.h"
#include "tests/gui/subnetlists.h"
#include "tests/gui/typing.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

using namespace clipboardtesting;
using subnetlists::IsRed;

namespace {

template <typename Page>
class PastePage : public ::testing::Test {
protected:
    PastePage() { page.show(); }

    QLineEdit* Edit(const char* name) { return page.template findChild<QLineEdit*>(name); }

    Page page;
};

// The ways a user pastes into an input.
const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> kPasteWays[] = {
    {"Ctrl+V",
        [](QLineEdit* edit, const QString& text) {
            SetClipboard(text);
            edit->selectAll();
            PressPaste(edit);
        }},
    {"Shift+Insert",
        [](QLineEdit* edit, const QString& text) {
            SetClipboard(text);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        }},
    {"context menu",
        [](QLineEdit* edit, const QString& text) {
            SetClipboard(text);
            edit->selectAll();
            UseContextMenu(edit, QStringLiteral("Paste"));
        }},
    {"drop",
        [](QLineEdit* edit, const QString& text) {
            edit->clear();
            DropText(edit, text);
        }},
};

using IPv4AnalyzerPaste = PastePage<TfkvIPv4Analyzer>;

TEST_F(IPv4AnalyzerPaste, AddressWithPrefixLengthOrMaskFillsItsFieldsInStep)
{
    struct Case {
        const char* pasted;
        const char* address;
        const char* mask;
        const char* prefixLength;
        const char* network;
    };
    const Case cases[] = {
        {"192.168.1.10/24", "192.168.1.10", "255.255.255.0", "24", "192.168.1.0"},
        {" 10.0.0.1/255.255.0.0\n", "10.0.0.1", "255.255.0.0", "16", "10.0.0.0"},
        {"172.16.5.4 255.255.255.252", "172.16.5.4", "255.255.255.252", "30", "172.16.5.4"},
        // A router's wildcard gives the mask it inverts.
        {"10.1.2.3 0.0.255.255", "10.1.2.3", "255.255.0.0", "16", "10.1.0.0"},
        {"10.1.2.3/0.0.0.3", "10.1.2.3", "255.255.255.252", "30", "10.1.2.0"},
    };
    for (const auto& [way, paste] : kPasteWays) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + ": " + c.pasted);
            Retype(Edit("edIP"), "1.1.1.1");
            Retype(Edit("edCIDR"), "8");
            paste(Edit("edIP"), c.pasted);
            EXPECT_EQ(Edit("edIP")->text(), c.address);
            EXPECT_EQ(Edit("edMask")->text(), c.mask);
            EXPECT_EQ(Edit("edCIDR")->text(), c.prefixLength);
            for (const char* input : {"edIP", "edMask", "edCIDR"})
                EXPECT_FALSE(IsRed(Edit(input))) << input;
            EXPECT_EQ(Edit("edONetwork")->text(), c.network);
        }
    }
}

TEST_F(IPv4AnalyzerPaste, OtherTextIsPastedTrimmedAndJudgedAsTyped)
{
    // A plain address with a trailing blank is valid; a form with a bad part
    // is not taken apart and lands whole, red.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"10.1.2.3 ", "10.1.2.3", false},
        {"\t10.1.2.3\r\n", "10.1.2.3", false},
        {"10.1.2.3/33", "10.1.2.3/33", true},
        {"10.1.2.3 255.0.255.0", "10.1.2.3 255.0.255.0", true},
    };
    for (const auto& [pasted, shown, red] : cases) {
        SCOPED_TRACE(pasted);
        Retype(Edit("edCIDR"), "8");
        Edit("edIP")->selectAll();
        SetClipboard(pasted);
        PressPaste(Edit("edIP"));
        EXPECT_EQ(Edit("edIP")->text(), shown);
        EXPECT_EQ(IsRed(Edit("edIP")), red);
        EXPECT_EQ(Edit("edCIDR")->text(), "8");
    }
    // Trimmed in the other inputs too, and pasted where the cursor is.
    Retype(Edit("edCIDR"), "2");
    SetClipboard(" 4\n");
    PressPaste(Edit("edCIDR"));
    EXPECT_EQ(Edit("edCIDR")->text(), "24");
    EXPECT_EQ(Edit("edMask")->text(), "255.255.255.0");
}

// X11's primary selection: what the middle button pastes is trimmed and taken
// apart as Ctrl+V's clipboard is. Offscreen has no selection; run this with
// -platform xcb on a display.
TEST_F(IPv4AnalyzerPaste, MiddleClickPastesTheSelectionAsCtrlVPastesTheClipboard)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection";
    SetClipboard("10.9.9.9/8");
    Retype(Edit("edCIDR"), "8");
    SetSelection(" 192.168.1.10/24\n");
    MiddleClickNearEnd(Edit("edIP"));
    EXPECT_EQ(Edit("edIP")->text(), "192.168.1.10");
    EXPECT_EQ(Edit("edMask")->text(), "255.255.255.0");
    EXPECT_EQ(Edit("edCIDR")->text(), "24");
    EXPECT_FALSE(IsRed(Edit("edIP")));
    // Other text lands trimmed where the click put the cursor.
    Retype(Edit("edCIDR"), "2");
    SetSelection("\t6\r\n");
    MiddleClickNearEnd(Edit("edCIDR"));
    EXPECT_EQ(Edit("edCIDR")->text(), "26");
    EXPECT_EQ(Edit("edMask")->text(), "255.255.255.192");
}

TEST_F(IPv4AnalyzerPaste, TypingKeepsItsOwnRules)
{
    // Key by key, a slash after an address not yet complete is part of it
    // and turns it red.
    Retype(Edit("edIP"), "192.168.1/24");
    EXPECT_EQ(Edit("edIP")->text(), "192.168.1/24");
    EXPECT_TRUE(IsRed(Edit("edIP")));
    EXPECT_EQ(Edit("edCIDR")->text(), "0");
    // After a complete one it moves on to the prefix length, typed nowhere.
    Retype(Edit("edIP"), "192.168.1.10 ");
    EXPECT_EQ(Edit("edIP")->text(), "192.168.1.10");
    EXPECT_FALSE(IsRed(Edit("edIP")));
}

using IPv6AnalyzerPaste = PastePage<TfkvIPv6Analyzer>;

TEST_F(IPv6AnalyzerPaste, AddressWithPrefixLengthFillsBothFields)
{
    for (const auto& [way, paste] : kPasteWays) {
        SCOPED_TRACE(way);
        Retype(Edit("edMask"), "128");
        paste(Edit("edIP"), "  2001:db8::1/48 ");
        EXPECT_EQ(Edit("edIP")->text(), "2001:db8::1");
        EXPECT_EQ(Edit("edMask")->text(), "48");
        EXPECT_FALSE(IsRed(Edit("edIP")));
        EXPECT_EQ(Edit("edONetworkStart")->text(), "2001:0DB8:0000:0000:0000:0000:0000:0000");
        EXPECT_EQ(Edit("edONetworkEnd")->text(), "2001:0DB8:0000:FFFF:FFFF:FFFF:FFFF:FFFF");
    }
    SetClipboard("2001:db8::1/129");
    Edit("edIP")->selectAll();
    PressPaste(Edit("edIP"));
    EXPECT_EQ(Edit("edIP")->text(), "2001:db8::1/129");
    EXPECT_TRUE(IsRed(Edit("edIP")));
    EXPECT_EQ(Edit("edMask")->text(), "48");
}

using SubnetRangePaste = PastePage<TfkvIPv4Subnets>;

TEST_F(SubnetRangePaste, RangeOrBlockFillsBothEndsFromEither)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"192.168.0.0 - 192.168.0.255", "192.168.0.0", "192.168.0.255"},
        {"10.0.0.5/23\n", "10.0.0.0", "10.0.1.255"},
    };
    for (const char* target : {"edIPFrom", "edIPTo"}) {
        for (const auto& [way, paste] : kPasteWays) {
            for (const auto& [pasted, first, last] : cases) {
                SCOPED_TRACE(std::string(target) + ", " + way + ": " + pasted);
                Retype(Edit("edIPFrom"), "1.0.0.0");
                Retype(Edit("edIPTo"), "1.0.0.3");
                paste(Edit(target), pasted);
                EXPECT_EQ(Edit("edIPFrom")->text(), first);
                EXPECT_EQ(Edit("edIPTo")->text(), last);
                EXPECT_FALSE(IsRed(Edit("edIPFrom")));
                EXPECT_FALSE(IsRed(Edit("edIPTo")));
            }
        }
    }
    const auto* table = page.findChild<QTreeWidget*>("ListView1");
    EXPECT_EQ(subnetlists::RowAt(table, 0), (subnetlists::Row{"255.255.254.0", "23", "510", "1", "510", "99.61"}));
}

} // namespace
