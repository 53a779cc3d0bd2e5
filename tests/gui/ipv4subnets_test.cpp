/*
 * Drives the IPv4 subnets page with simulated typing and clicks, then checks its two lists, two
 * output texts and input colours. The range in the two address inputs determines the prefix table
 * in ListView1, and the row selected there determines the subnet listing in ListView2, so a test
 * types first, clicks next and reads last. The fixture gives each test a page of its own, while
 * loops inside a test reuse that page, so a later case must also replace what the earlier one
 * left. Expected cells are compared as text, so rounding and separators count too.
 */
#include "gui/pages/kvipv4subnets.h"

#include "tests/gui/subnetlists.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <tuple>

using namespace subnetlists;

namespace {

// Holds one visible page and the handles to its controls. gtest builds the fixture anew for each
// test, so no range or selection carries over to the next one.
class SubnetPage : public ::testing::Test {
protected:
    SubnetPage()
    {
        // The size is fixed because some tests depend on it: one compares column widths with the
        // viewport, another clicks near the viewport's bottom edge. Both members are already built
        // when this body runs.
        page.resize(429, 378);
        page.show();
    }

    // The inputs are retyped one after the other and the page reacts to each edit, so between the
    // two calls it briefly works with the new first address and the old last one. Check results
    // only after both, and expect the colour of the last address to be judged last.
    void TypeRange(const QString& from, const QString& to)
    {
        Retype(ui.edIPFrom, from);
        Retype(ui.edIPTo, to);
    }

    // Must stay declared before ui, since members are initialised in declaration order and ui is
    // built from this page.
    TfkvIPv4Subnets page;
    SubnetControls ui{page};
};

const std::vector<Row> kTable192 = {
    {"255.255.255.0", "24", "254", "1", "254", "99.22"},
    {"255.255.255.128", "25", "126", "2", "252", "98.44"},
    {"255.255.255.192", "26", "62", "4", "248", "96.88"},
    {"255.255.255.224", "27", "30", "8", "240", "93.75"},
    {"255.255.255.240", "28", "14", "16", "224", "87.50"},
    {"255.255.255.248", "29", "6", "32", "192", "75.00"},
    {"255.255.255.252", "30", "2", "64", "128", "50.00"},
};

} // namespace

TEST_F(SubnetPage, StartsWithEmptyListsAndBlackInputs)
{
    EXPECT_EQ(ui.edIPFrom->text(), "0.0.0.0");
    EXPECT_EQ(ui.edIPTo->text(), "0.0.0.0");
    EXPECT_FALSE(IsRed(ui.edIPFrom));
    EXPECT_FALSE(IsRed(ui.edIPTo));
    EXPECT_EQ(ui.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 0);
}

// The block the table starts at, as a.b.c.d/nn, and the exact blocks of the range.
TEST_F(SubnetPage, BlockAndCidrListOfTheRange)
{
    const QString invalid = QStringLiteral("< invalid input >");
    const struct {
        const char* from;
        const char* to;
        QString block;
        QString list;
    } cases[] = {
        {"10.0.0.0", "10.0.1.255", "10.0.0.0/23", "10.0.0.0/23"},
        {"10.0.0.1", "10.0.1.2", "10.0.0.0/23",
            "10.0.0.1/32 10.0.0.2/31 10.0.0.4/30 10.0.0.8/29 10.0.0.16/28 "
            "10.0.0.32/27 10.0.0.64/26 10.0.0.128/25 10.0.1.0/31 10.0.1.2/32"},
        {"192.168.1.7", "192.168.1.7", "192.168.1.7/32", "192.168.1.7/32"},
        {"0.0.0.0", "255.255.255.255", "0.0.0.0/0", "0.0.0.0/0"},
        {"10.0.0.9", "10.0.0.8", invalid, invalid},
        {"10.0.0.", "10.0.0.8", invalid, invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        TypeRange(c.from, c.to);
        EXPECT_EQ(page.findChild<QLineEdit*>("edOBlock")->text(), c.block);
        EXPECT_EQ(page.findChild<QPlainTextEdit*>("edOCIDRList")->toPlainText(), c.list);
    }
}

TEST_F(SubnetPage, ListsAreReportViewsWithVisibleRowSelection)
{
    // One row of the prefix table drives the subnet list; of that list any rows may be picked to copy.
    const std::tuple<QTreeWidget*, QStringList, QAbstractItemView::SelectionMode> lists[] = {
        {ui.ListView1, {"Mask", "CIDR", "Host/Net", "Subnets", "Hosts", "%"}, QAbstractItemView::SingleSelection},
        {ui.ListView2, {"Subnet", "Range", "Broadcast"}, QAbstractItemView::ExtendedSelection},
    };
    // Checks the same view settings on both lists; the selection mode is the one setting expected
    // to differ between them.
    for (const auto& [list, captions, selectionMode] : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        QStringList shown;
        for (int column = 0; column < list->columnCount(); ++column)
            shown << list->headerItem()->text(column);
        EXPECT_EQ(shown, captions);
        EXPECT_FALSE(list->rootIsDecorated());
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(list->selectionMode(), selectionMode);
        EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        // With equal colours in the inactive group, the selected row stays as visible after the
        // focus has moved to another window as it was before.
        for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
            EXPECT_EQ(list->palette().color(QPalette::Inactive, role), list->palette().color(QPalette::Active, role));
    }
    // These are lower bounds, so columns may be wider. Whether the texts really fit is measured in
    // the next test.
    EXPECT_GE(ui.ListView1->columnWidth(0), 100);
    EXPECT_GE(ui.ListView1->columnWidth(2), 70);
    EXPECT_GE(ui.ListView2->columnWidth(0), 95);
    EXPECT_GE(ui.ListView2->columnWidth(1), 190);
}

TEST_F(SubnetPage, WidestCellsFitTheirColumnsWithoutScrolling)
{
    // The widest texts: ten-digit counts, and addresses with three-digit octets.
    const std::pair<const char*, const char*> ranges[] = {
        {"0.0.0.0", "255.255.255.255"},
        {"255.255.255.0", "255.255.255.255"},
    };
    // The first range brings the widest counts into the table, such as 4294967294, and the second
    // the widest addresses into the listing.
    for (const auto& [from, to] : ranges) {
        SCOPED_TRACE(std::string(from) + " - " + to);
        TypeRange(from, to);
        // The last row is /30, which splits the block into the most subnets. For the whole address
        // space that fills the listing up to its limit, so a vertical scroll bar takes its share
        // of the viewport width.
        ClickRow(ui.ListView1, ui.ListView1->topLevelItemCount() - 1);
        // Lets pending layout and scroll bar changes happen before widths are read.
        QCoreApplication::processEvents();
        for (const QTreeWidget* list : {ui.ListView1, ui.ListView2}) {
            SCOPED_TRACE(list->objectName().toStdString());
            // Columns that together are no wider than the viewport need no horizontal scrolling.
            EXPECT_LE(list->header()->length(), list->viewport()->width());
            const QFontMetricsF metrics(list->font());
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                for (int column = 0; column < list->columnCount(); ++column) {
                    const QString text = list->topLevelItem(row)->text(column);
                    // The view leaves 3 pixels on either side of a cell's text.
                    ASSERT_LE(metrics.horizontalAdvance(text) + 6, list->columnWidth(column)) << text.toStdString();
                }
            }
        }
    }
}

TEST_F(SubnetPage, ClassCNetworkTableAndItsListings)
{
    TypeRange("192.168.0.0", "192.168.0.255");
    EXPECT_EQ(Rows(ui.ListView1), kTable192);
    // A new table has no selected row yet, so the listing waits for a click.
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 0);

    ClickRow(ui.ListView1, 2);
    EXPECT_EQ(Rows(ui.ListView2), (std::vector<Row>{
                                      {"192.168.0.0", "192.168.0.1 - 192.168.0.62", "192.168.0.63"},
                                      {"192.168.0.64", "192.168.0.65 - 192.168.0.126", "192.168.0.127"},
                                      {"192.168.0.128", "192.168.0.129 - 192.168.0.190", "192.168.0.191"},
                                      {"192.168.0.192", "192.168.0.193 - 192.168.0.254", "192.168.0.255"},
                                  }));

    // Row 6 is /30, four addresses per subnet, so 256/4 = 64 rows, and row 63 starts at 63*4 =
    // 252.
    ClickRow(ui.ListView1, 6);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 64);
    EXPECT_EQ(RowAt(ui.ListView2, 0), (Row{"192.168.0.0", "192.168.0.1 - 192.168.0.2", "192.168.0.3"}));
    EXPECT_EQ(RowAt(ui.ListView2, 63), (Row{"192.168.0.252", "192.168.0.253 - 192.168.0.254", "192.168.0.255"}));
    // If repainting is suspended while a list is filled, it has to be enabled again afterwards, or
    // the list would stop showing changes.
    EXPECT_TRUE(ui.ListView1->updatesEnabled());
    EXPECT_TRUE(ui.ListView2->updatesEnabled());
}

TEST_F(SubnetPage, TableStartsAtTheBlockHoldingTheRange)
{
    // What one range must produce: the number of table rows, the first and last of them, and the
    // single subnet listed when the first row is clicked.
    struct Case {
        const char* from;
        const char* to;
        int rows;
        Row first;
        Row last;
        Row firstSubnet;
    };
    // The table runs from the prefix of the enclosing block to /30, so a block /p gives 31-p rows:
    // /23 gives 8, /12 gives 19, /0 gives 31 and /30 just one, which is then both first and last.
    // The /0 case also needs counts beyond signed 32 bits, and its share of 4294967294 in
    // 4294967296 rounds to 100.00.
    const Case cases[] = {
        {"10.0.0.5", "10.0.1.7", 8, {"255.255.254.0", "23", "510", "1", "510", "99.61"},
            {"255.255.255.252", "30", "2", "128", "256", "50.00"}, {"10.0.0.0", "10.0.0.1 - 10.0.1.254", "10.0.1.255"}},
        {"10.0.0.0", "10.0.0.3", 1, {"255.255.255.252", "30", "2", "1", "2", "50.00"},
            {"255.255.255.252", "30", "2", "1", "2", "50.00"}, {"10.0.0.0", "10.0.0.1 - 10.0.0.2", "10.0.0.3"}},
        {"0.0.0.0", "255.255.255.255", 31, {"0.0.0.0", "0", "4294967294", "1", "4294967294", "100.00"},
            {"255.255.255.252", "30", "2", "1073741824", "2147483648", "50.00"},
            {"0.0.0.0", "0.0.0.1 - 255.255.255.254", "255.255.255.255"}},
        {"172.16.0.0", "172.31.255.255", 19, {"255.240.0.0", "12", "1048574", "1", "1048574", "100.00"},
            {"255.255.255.252", "30", "2", "262144", "524288", "50.00"},
            {"172.16.0.0", "172.16.0.1 - 172.31.255.254", "172.31.255.255"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        TypeRange(c.from, c.to);
        ASSERT_EQ(ui.ListView1->topLevelItemCount(), c.rows);
        EXPECT_EQ(RowAt(ui.ListView1, 0), c.first);
        EXPECT_EQ(RowAt(ui.ListView1, c.rows - 1), c.last);
        ClickRow(ui.ListView1, 0);
        EXPECT_EQ(Rows(ui.ListView2), std::vector<Row>{c.firstSubnet});
    }
}

TEST_F(SubnetPage, WholeAddressSpaceListingIsCappedWithALimitRow)
{
    TypeRange("0.0.0.0", "255.255.255.255");
    ClickRow(ui.ListView1, 30);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 1025);
    EXPECT_EQ(RowAt(ui.ListView2, 0), (Row{"0.0.0.0", "0.0.0.1 - 0.0.0.2", "0.0.0.3"}));
    EXPECT_EQ(RowAt(ui.ListView2, 1023), (Row{"0.0.15.252", "0.0.15.253 - 0.0.15.254", "0.0.15.255"}));
    EXPECT_EQ(RowAt(ui.ListView2, 1024), (Row{"", "Limited to 1024", ""}));
}

TEST_F(SubnetPage, ExactlyTheLimitHasNoLimitRow)
{
    // A /16 has 2^10 = 1024 subnets at row 10 (/26), exactly the limit, so nothing was left out
    // and no limit row may appear. Row 11 (/27) has 2048 and gets one. Together they pin the
    // boundary against an off-by-one.
    TypeRange("10.1.0.0", "10.1.255.255");
    ASSERT_EQ(RowAt(ui.ListView1, 10), (Row{"255.255.255.192", "26", "62", "1024", "63488", "96.88"}));
    ClickRow(ui.ListView1, 10);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 1024);
    EXPECT_EQ(RowAt(ui.ListView2, 1023), (Row{"10.1.255.192", "10.1.255.193 - 10.1.255.254", "10.1.255.255"}));

    ClickRow(ui.ListView1, 11);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 1025);
    EXPECT_EQ(RowAt(ui.ListView2, 1024), (Row{"", "Limited to 1024", ""}));
}

TEST_F(SubnetPage, RangesWithoutATableLeaveBothListsEmpty)
{
    const std::pair<const char*, const char*> ranges[] = {
        {"10.0.0.0", "10.0.0.1"}, // two addresses differing in the last bit
        {"10.0.0.7", "10.0.0.7"},
        {"10.0.0.9", "10.0.0.1"}, // first above last: not swapped
        {"255.255.255.255", "0.0.0.0"},
    };
    // A table and a listing are built before each case, so the empty lists below prove that the
    // range cleared them. The inputs stay black because both addresses are valid; only the
    // combination yields no table.
    for (const auto& [from, to] : ranges) {
        SCOPED_TRACE(std::string(from) + " - " + to);
        TypeRange("192.168.0.0", "192.168.0.255");
        ClickRow(ui.ListView1, 0);
        ASSERT_EQ(ui.ListView2->topLevelItemCount(), 1);
        TypeRange(from, to);
        EXPECT_EQ(ui.ListView1->topLevelItemCount(), 0);
        EXPECT_EQ(ui.ListView2->topLevelItemCount(), 0);
        EXPECT_FALSE(IsRed(ui.edIPFrom));
        EXPECT_FALSE(IsRed(ui.edIPTo));
        // Row selections are ignored while there is no table.
        page.ListView1SelectItem(ui.ListView1, nullptr, true);
        EXPECT_EQ(ui.ListView2->topLevelItemCount(), 0);
    }
}

TEST_F(SubnetPage, IncompleteAddressTurnsRedAndEmptiesTheLists)
{
    TypeRange("10.0.0.0", "10.0.0.255");
    ClickRow(ui.ListView1, 0);
    Retype(ui.edIPFrom, "10.0.0.");
    EXPECT_TRUE(IsRed(ui.edIPFrom));
    EXPECT_FALSE(IsRed(ui.edIPTo));
    EXPECT_EQ(ui.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 0);

    // The missing digit makes the address complete again, and the /24 table returns with its 7
    // rows, /24 to /30, without the other input being touched.
    QTest::keyClicks(ui.edIPFrom, "0");
    EXPECT_FALSE(IsRed(ui.edIPFrom));
    EXPECT_EQ(ui.ListView1->topLevelItemCount(), 7);
}

TEST_F(SubnetPage, NoTableIsBuiltOnATextThatIsNotAnAddress)
{
    TypeRange("10.0.0.0", "10.0.0.");
    EXPECT_TRUE(IsRed(ui.edIPTo));
    // A valid first address does not make 0.0.0.0 of the invalid last one.
    Retype(ui.edIPFrom, "10.0.0.0");
    EXPECT_FALSE(IsRed(ui.edIPFrom));
    EXPECT_TRUE(IsRed(ui.edIPTo)) << "only the edited input is judged";
    EXPECT_EQ(ui.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 0);

    // Also when the first text is the one that is not an address.
    TypeRange("1.2.3", "10.0.0.255");
    EXPECT_TRUE(IsRed(ui.edIPFrom));
    EXPECT_FALSE(IsRed(ui.edIPTo));
    EXPECT_EQ(ui.ListView1->topLevelItemCount(), 0);

    // Calls the handler directly, with no sender, to show that a recalculation without any edit
    // reads both texts again and still refuses the table.
    page.edIPFromChange(nullptr);
    EXPECT_EQ(ui.ListView1->topLevelItemCount(), 0);
}

TEST_F(SubnetPage, AnyRangeEditEmptiesTheSubnetList)
{
    TypeRange("192.168.0.0", "192.168.0.255");
    ClickRow(ui.ListView1, 1);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 2);
    QTest::keyClick(ui.edIPTo, Qt::Key_Backspace);
    QTest::keyClicks(ui.edIPTo, "5");
    EXPECT_EQ(Rows(ui.ListView1), kTable192);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 0);
    EXPECT_EQ(ui.ListView1->selectedItems().size(), 0);
}

TEST_F(SubnetPage, MovedSelectionListsTheRowThatGainedIt)
{
    // Row r of this table splits the /24 into 2^r subnets, so the listing's length tells which row
    // it belongs to: 64 for row 6, 4 for row 2. When the selection moves, one row loses it and
    // another gains it, and the listing must follow the latter.
    TypeRange("192.168.0.0", "192.168.0.255");
    ClickRow(ui.ListView1, 6);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 64);
    ClickRow(ui.ListView1, 2);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 4);

    // Keys need the focus on the list. From row 2, Down reaches row 3 (8 subnets), then Up twice
    // reaches row 1 (2 subnets).
    ui.ListView1->setFocus();
    QTest::keyClick(ui.ListView1, Qt::Key_Down);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 8);
    QTest::keyClick(ui.ListView1, Qt::Key_Up);
    QTest::keyClick(ui.ListView1, Qt::Key_Up);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 2);

    // Selection by code must update the listing just as mouse and keyboard do.
    ui.ListView1->setCurrentItem(ui.ListView1->topLevelItem(5));
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 32);
}

TEST_F(SubnetPage, RemovedSelectionKeepsTheListingOfItsRow)
{
    TypeRange("192.168.0.0", "192.168.0.255");
    ClickRow(ui.ListView1, 3);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 8);

    // A Ctrl click on the selected row deselects it. No row gains the selection, so the 8 subnets
    // of row 3 stay listed.
    ClickRow(ui.ListView1, 3, Qt::ControlModifier);
    EXPECT_EQ(ui.ListView1->selectedItems().size(), 0);
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 8);

    ClickRow(ui.ListView1, 4);
    ui.ListView1->clearSelection();
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 16);

    // A click on the empty area below the rows.
    TypeRange("10.0.0.0", "10.0.0.7");
    ClickRow(ui.ListView1, 1);
    ASSERT_EQ(ui.ListView2->topLevelItemCount(), 2);
    // The /29 table has just two rows, /29 and /30, which leaves free space under them; the click
    // lands 5 pixels above the viewport's bottom edge.
    QTest::mouseClick(ui.ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, ui.ListView1->viewport()->height() - 5));
    EXPECT_EQ(ui.ListView2->topLevelItemCount(), 2);
    EXPECT_EQ(RowAt(ui.ListView2, 1), (Row{"10.0.0.4", "10.0.0.5 - 10.0.0.6", "10.0.0.7"}));
}

TEST_F(SubnetPage, ShareUsesTheRegionalDecimalSeparator)
{
    // A default-constructed QLocale copies the current default, which is process-wide and must be
    // put back for the other tests. The page exists before the switch, so the separator has to be
    // looked up when the table is filled. The cells keep their text after the default is restored.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TypeRange("192.168.0.0", "192.168.0.255");
    QLocale::setDefault(saved);
    EXPECT_EQ(RowAt(ui.ListView1, 0)[5], "99,22");
    EXPECT_EQ(RowAt(ui.ListView1, 6)[5], "50,00");
    EXPECT_EQ(RowAt(ui.ListView1, 0)[1], "24");
}
