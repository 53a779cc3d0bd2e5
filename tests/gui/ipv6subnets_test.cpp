/*
 * Types a prefix and a subnet length into a live IPv6 subnet page and checks the subnet count, the
 * list, the red marking of bad input, the requests sent when a row is activated, and the copied
 * text. The fixture shows a new page for each test and reads list rows as pairs of subnet and last
 * address. Retyping either field must refresh count and list together, so the tests check right
 * after typing.
 */
#include "gui/kit/validitycolour.h"
#include "gui/pages/kvipv6subnets.h"
#include "tests/gui/clipboardtesting.h"
#include "tests/gui/qtprinters.h"
#include "tests/gui/typing.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace clipboardtesting;

namespace {

const QString kInvalid = QStringLiteral("< invalid input >");

class IPv6SubnetPage : public ::testing::Test {
protected:
    IPv6SubnetPage()
    {
        // The list takes the room its page is given, and a page alone has none to give.
        page.resize(600, 400);
        page.show();
    }

    QLineEdit* Edit(const char* name) const { return page.findChild<QLineEdit*>(name); }
    QTreeWidget* List() const { return page.findChild<QTreeWidget*>("lvOSubnets"); }
    // topLevelItem() returns null outside the list, which becomes an empty QStringList. Cases with
    // no rows rely on this: both Row(0) and Row(-1) then equal {}.
    QStringList Row(int index) const
    {
        const QTreeWidgetItem* item = List()->topLevelItem(index);
        return item ? QStringList{item->text(0), item->text(1)} : QStringList();
    }
    // Takes the expected red from the field's own base colour, so the check doesn't depend on a
    // light palette.
    bool IsRed(const QLineEdit* edit) const
    {
        return edit->palette().color(QPalette::Text) == InvalidTextColour(edit->palette().color(QPalette::Base));
    }

    TfkvIPv6Subnets page;
};

} // namespace

// The count exact to 2^128, the first 1024 listed and a row saying how many
// more; nothing listed for a length the prefix cannot be split to.
TEST_F(IPv6SubnetPage, CountsExactlyAndListsTheFirst1024)
{
    // The count is 2^(length - prefix length): /48 into /64 gives 65536, so 1024 rows plus one
    // saying 64512 more. /118 into /128 gives exactly 1024 and needs no extra row. Bits beyond the
    // prefix are cleared: 2001:db8:0:1::5/62 starts at 2001:db8::. A prefix split to its own
    // length yields itself, and a shorter length is invalid.
    const struct {
        const char* prefix;
        const char* length;
        QString count;
        int rows;
        QStringList first;
        QStringList last;
    } cases[] = {
        {"2001:db8::/48", "64", "65536", 1025, {"2001:db8::/64", "2001:db8::ffff:ffff:ffff:ffff"},
            {"64512 more not listed", ""}},
        {"2001:db8:0:1::5/62", "64", "4", 4, {"2001:db8::/64", "2001:db8::ffff:ffff:ffff:ffff"},
            {"2001:db8:0:3::/64", "2001:db8:0:3:ffff:ffff:ffff:ffff"}},
        {"2001:db8::/118", "128", "1024", 1024, {"2001:db8::/128", "2001:db8::"},
            {"2001:db8::3ff/128", "2001:db8::3ff"}},
        {"::/0", "128", "340282366920938463463374607431768211456", 1025, {"::/128", "::"},
            {"340282366920938463463374607431768210432 more not listed", ""}},
        {"2001:db8::/48", "48", "1", 1, {"2001:db8::/48", "2001:db8:0:ffff:ffff:ffff:ffff:ffff"},
            {"2001:db8::/48", "2001:db8:0:ffff:ffff:ffff:ffff:ffff"}},
        {"2001:db8::/48", "47", kInvalid, 0, {}, {}},
        {"2001:db8::/48", "129", kInvalid, 0, {}, {}},
        {"2001:db8:::/48", "64", kInvalid, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " into /" + c.length);
        Retype(Edit("edIPrefix"), c.prefix);
        Retype(Edit("edILength"), c.length);
        EXPECT_EQ(Edit("edOCount")->text(), c.count);
        // One page serves all cases, so this also shows that old rows are replaced and not added
        // to.
        ASSERT_EQ(List()->topLevelItemCount(), c.rows);
        EXPECT_EQ(Row(0), c.first);
        EXPECT_EQ(Row(c.rows - 1), c.last);
    }
    // The loop ends on the malformed prefix with a good length, so the prefix field is the red one
    // here.
    EXPECT_TRUE(IsRed(Edit("edIPrefix")));
    Retype(Edit("edIPrefix"), "2001:db8::/48");
    EXPECT_FALSE(IsRed(Edit("edIPrefix")));
    Retype(Edit("edILength"), "129");
    EXPECT_TRUE(IsRed(Edit("edILength")));
}

// Enter or a double-click on a listed subnet asks for it in the analyzer;
// the row saying how many more asks for nothing.
TEST_F(IPv6SubnetPage, ActivatedRowsAskForTheirNetwork)
{
    Retype(Edit("edIPrefix"), "2001:db8::/48");
    // Splitting to /56 steps the fourth group by 0x100, so row 1 is 2001:db8:0:100:: and row 2 is
    // 2001:db8:0:200::.
    Retype(Edit("edILength"), "56");
    QSignalSpy asked(&page, &TfkvIPv6Subnets::OnAnalyzeSubnet);
    QTreeWidget* list = List();
    const QTreeWidgetItem* second = list->topLevelItem(1);
    // A double-click: the first click, then the second, which Qt reports as one.
    const QPoint at = list->visualItemRect(second).center();
    // Sent to the viewport, because visualItemRect() gives viewport coordinates and item views
    // take their mouse events there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    list->setCurrentItem(list->topLevelItem(2));
    QTest::keyClick(list, Qt::Key_Return);
    // Exactly two requests: neither the first single click nor merely making a row current may
    // send one. ASSERT guards the indexing that follows.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], (QVariantList{"2001:db8:0:100::", 56}));
    EXPECT_EQ(asked[1], (QVariantList{"2001:db8:0:200::", 56}));
    Retype(Edit("edILength"), "64");
    // At /64 the subnets fill rows 0 to 1023, so index 1024 is the row saying how many more.
    list->setCurrentItem(list->topLevelItem(1024));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(IPv6SubnetPage, CopyResultsWritesTheInputsTheCountAndTheList)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // A /62 holds two /63 networks, each spanning two values of the fourth group: 0 to 1, then 2
    // to 3.
    Retype(Edit("edIPrefix"), "2001:db8::/62");
    Retype(Edit("edILength"), "63");
    PressCopyResults(Edit("edILength"));
    // Labelled lines come first, then a blank line and a tab-separated table under its header; the
    // last row ends with a newline too.
    EXPECT_EQ(Clipboard(), "Prefix: 2001:db8::/62\n"
                           "Subnet length: 63\n"
                           "Subnets: 2\n"
                           "\n"
                           "Subnet\tLast address\n"
                           "2001:db8::/63\t2001:db8:0:1:ffff:ffff:ffff:ffff\n"
                           "2001:db8:0:2::/63\t2001:db8:0:3:ffff:ffff:ffff:ffff\n");
}
