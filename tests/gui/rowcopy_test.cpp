/*
 * Checks what reaches the clipboard when rows of the IPv4 subnet page's two lists are copied by
 * key or by context menu. The fixture enters a range of 256 addresses, and the row selected in
 * ListView1 decides which subnets ListView2 lists. Tests therefore click in ListView1 before they
 * copy from ListView2, then compare the clipboard with a caption line followed by tab-separated
 * rows.
 */
#include "gui/pages/kvipv4subnets.h"
#include "tests/gui/clipboardtesting.h"
#include "tests/gui/qtprinters.h"
#include "tests/gui/subnetlists.h"

#include <gtest/gtest.h>

using namespace clipboardtesting;
using namespace subnetlists;

namespace {

class SubnetListCopy : public ::testing::Test {
protected:
    // For this range, row n of ListView1 is prefix /24 + n, so row 2 is /26 and row 6 is /30. The
    // clipboard text set last is a marker that shows whether a copy replaced it.
    SubnetListCopy()
    {
        page.resize(429, 378);
        page.show();
        Retype(ui.edIPFrom, "192.168.0.0");
        Retype(ui.edIPTo, "192.168.0.255");
        SetClipboard("untouched");
    }

    TfkvIPv4Subnets page;
    // Members are initialised in the order they are declared, so `page` has to stand before `ui`,
    // which is built from it.
    SubnetControls ui{page};
};

const QString kTableCaptions = QStringLiteral("Mask\tCIDR\tHost/Net\tSubnets\tHosts\t%\n");
const QString kListCaptions = QStringLiteral("Subnet\tRange\tBroadcast\n");

TEST_F(SubnetListCopy, CtrlCCopiesTheSelectedRowsUnderTheirCaptions)
{
    // /26 cuts the 256 addresses into 4 subnets of 62 hosts, which makes 248 hosts or 96.88 % of
    // the range.
    ClickRow(ui.ListView1, 2);
    PressCopy(ui.ListView1);
    EXPECT_EQ(Clipboard(), kTableCaptions + "255.255.255.192\t26\t62\t4\t248\t96.88\n");

    // Rows picked out of order come out in the order shown.
    ClickRow(ui.ListView2, 3);
    ClickRow(ui.ListView2, 1, Qt::ControlModifier);
    PressCopy(ui.ListView2);
    EXPECT_EQ(Clipboard(), kListCaptions
                               + "192.168.0.64/26\t192.168.0.65 - 192.168.0.126\t192.168.0.127\n"
                                 "192.168.0.192/26\t192.168.0.193 - 192.168.0.254\t192.168.0.255\n");

    // With nothing selected there is nothing to copy: the clipboard keeps what it had.
    Retype(ui.edIPTo, "192.168.0.127");
    // The copies above replaced the fixture's marker, so it has to be set again before the check.
    SetClipboard("untouched");
    PressCopy(ui.ListView2);
    EXPECT_EQ(Clipboard(), "untouched");
}

TEST_F(SubnetListCopy, CtrlASelectsEveryListedSubnetButNotEveryPrefixRow)
{
    ClickRow(ui.ListView1, 6); // /30: 64 subnets
    ui.ListView2->setFocus();
    QTest::keyClick(ui.ListView2, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ui.ListView2->selectedItems().size(), 64);
    PressCopy(ui.ListView2);
    // The last row ends in a newline too; skipping empty parts drops the empty string behind it.
    // Index 0 is the caption line, so row n is at lines[n].
    const QStringList lines = Clipboard().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 65);
    EXPECT_EQ(lines[1], "192.168.0.0/30\t192.168.0.1 - 192.168.0.2\t192.168.0.3");
    EXPECT_EQ(lines[64], "192.168.0.252/30\t192.168.0.253 - 192.168.0.254\t192.168.0.255");

    // The prefix table keeps one row, and with it the subnets listed.
    ui.ListView1->setFocus();
    QTest::keyClick(ui.ListView1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ui.ListView1->selectedItems().size(), 1);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 64);
}

TEST_F(SubnetListCopy, ContextMenuCopiesTheSelectionOrEveryRow)
{
    EXPECT_EQ(UseContextMenu(ui.ListView1->viewport()), (QStringList{"Copy", "Copy all rows", "Copy results"}));

    ClickRow(ui.ListView1, 5);
    UseContextMenu(ui.ListView1->viewport(), "Copy");
    EXPECT_EQ(Clipboard(), kTableCaptions + "255.255.255.248\t29\t6\t32\t192\t75.00\n");

    UseContextMenu(ui.ListView1->viewport(), "Copy all rows");
    QString table = kTableCaptions;
    for (const Row& row : Rows(ui.ListView1))
        table += QString::fromStdString(
            row[0] + '\t' + row[1] + '\t' + row[2] + '\t' + row[3] + '\t' + row[4] + '\t' + row[5] + '\n');
    EXPECT_EQ(Clipboard(), table);
    // One caption line and seven prefix rows, /24 to /30.
    EXPECT_EQ(Clipboard().count('\n'), 8);

    UseContextMenu(ui.ListView2->viewport(), "Copy all rows");
    // /29 is still selected: 256 / 8 = 32 subnets and the caption line.
    EXPECT_EQ(Clipboard().count('\n'), 33);
    EXPECT_TRUE(Clipboard().startsWith(kListCaptions + "192.168.0.0/29\t192.168.0.1 - 192.168.0.6\t192.168.0.7\n"));
}

TEST_F(SubnetListCopy, TheCappedListCopiesItsLimitRow)
{
    Retype(ui.edIPFrom, "0.0.0.0");
    Retype(ui.edIPTo, "255.255.255.255");
    // Over the whole address space row n is /n, so this is /30 again.
    ClickRow(ui.ListView1, 30);
    UseContextMenu(ui.ListView2->viewport(), "Copy all rows");
    const QStringList lines = Clipboard().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 1024 + 1);
    // The 1024th subnet starts at 1023 x 4 = 4092, which is 15 x 256 + 252.
    EXPECT_EQ(lines[1024], "0.0.15.252/30\t0.0.15.253 - 0.0.15.254\t0.0.15.255");
    EXPECT_EQ(lines[1025], "\tLimited to 1024\t");
}

TEST_F(SubnetListCopy, CopyingLeavesTheRowThatDrivesTheSubnetList)
{
    // Moving the selection still lists the row that gained it, after the one that lost it.
    ClickRow(ui.ListView1, 1);
    ClickRow(ui.ListView1, 3);
    PressCopy(ui.ListView1);
    UseContextMenu(ui.ListView1->viewport(), "Copy all rows");
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 8);
    // Row 3 is /27, whose second block of 32 addresses starts at .32.
    EXPECT_EQ(RowAt(ui.ListView2, 1), (Row{"192.168.0.32", "192.168.0.33 - 192.168.0.62", "192.168.0.63"}));
    ASSERT_EQ(ui.ListView1->selectedItems().size(), 1);
    EXPECT_EQ(ui.ListView1->indexOfTopLevelItem(ui.ListView1->selectedItems().front()), 3);
}

} // namespace
