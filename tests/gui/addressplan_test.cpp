/*
 * Drives the address plan page through its widgets, for IPv4 and IPv6. A helper shows a page and
 * types, pastes or reads by object name; each test enters a parent block and needs, then compares
 * the plan, the blocks left over, the summary texts and the map. Since keys go to the widget that
 * has the focus, the order of focus, current cell and key presses matters throughout.
 */
#include "core/i18n/cataloguesearch.h"
#include "gui/kit/blockmap.h"
#include "gui/pages/kvaddressplan.h"
#include "tests/gui/clipboardtesting.h"
#include "tests/gui/qtprinters.h"
#include "tests/gui/typing.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using clipboardtesting::Clipboard;
using clipboardtesting::SetClipboard;

namespace {

using Need = std::pair<QString, QString>;

// Owns a shown page and gives short access to its controls. Each test builds its own, so no rows
// or settings carry over from one to the next.
class PlanSheet {
public:
    explicit PlanSheet(TPlanFamily family)
        : page(family)
    {
        page.resize(429, 380);
        page.show();
        // Typing depends on a focus widget, so the page has to be on screen first. EXPECT is used
        // because ASSERT returns without a value and does not compile in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    template <typename T>
    T* Find(const char* name) const
    {
        T* control = page.findChild<T*>(name);
        // EXPECT again, as ASSERT cannot be used in a function that returns a value; the message
        // names the control that was not found.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QLineEdit* Parent() const { return Find<QLineEdit>("edIParent"); }
    QTableWidget* Needs() const { return Find<QTableWidget>("tbINeeds"); }
    QTreeWidget* Plan() const { return Find<QTreeWidget>("lvOPlan"); }
    QTreeWidget* Left() const { return Find<QTreeWidget>("lvOLeft"); }
    QString Used() const { return Find<QLineEdit>("edOUsed")->text(); }
    QString Room() const { return Find<QLineEdit>("edORoom")->text(); }
    TBlockMap* Map() const { return Find<TBlockMap>("wgOMap"); }

    // Keys to whatever has the focus now: the first key on a cell opens its
    // editor, which takes the rest.
    static void Type(const QString& text)
    {
        // The focus widget is looked up for each key, since the first key may open an editor that
        // receives the next one. Only Latin-1 characters can be sent this way.
        for (const QChar key : text)
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }

    // Enter to whatever has the focus; an editor closes once the events queued by it have run.
    static void PressEnter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Types each need into the table as a user does: the first into the
    // row there is, each further one after Enter on the last row.
    void TypeNeeds(const std::vector<Need>& needs)
    {
        QTableWidget* table = Needs();
        table->setFocus();
        for (std::size_t i = 0; i < needs.size(); ++i) {
            const int row = static_cast<int>(i);
            if (row == 0) {
                table->setCurrentCell(0, 0);
                Type(needs[i].first);
            } else {
                // Enter on the size cell of the last row opens a new row with its name cell ready,
                // so the name is typed without choosing a cell.
                table->setCurrentCell(row - 1, 1);
                PressEnter();
                Type(needs[i].first);
            }
            PressEnter();
            // The size cell is chosen explicitly, so the typing does not depend on where Enter
            // left the current cell.
            table->setCurrentCell(row, 1);
            Type(needs[i].second);
            PressEnter();
        }
    }

    bool PasteNeeds(const QString& text) { return page.PasteNeeds(text); }

    // Column numbers count hidden columns as well, so they are the same for both families.
    QStringList Column(int column) const
    {
        QStringList cells;
        for (int row = 0; row < Plan()->topLevelItemCount(); ++row)
            cells << Plan()->topLevelItem(row)->text(column);
        return cells;
    }

    QStringList LeftBlocks() const
    {
        QStringList blocks;
        for (int row = 0; row < Left()->topLevelItemCount(); ++row)
            blocks << Left()->topLevelItem(row)->text(0);
        return blocks;
    }

    TfkvAddressPlan page;
};

// Name, network and prefix of each plan row, as "name network/nn".
QStringList Placements(const PlanSheet& sheet)
{
    // The prefix text brings its own slash. A need that found no place has "no room" as its
    // network, which gives rows such as "c no room/24".
    QStringList rows;
    const QStringList names = sheet.Column(0);
    const QStringList networks = sheet.Column(3);
    const QStringList prefixes = sheet.Column(2);
    for (int i = 0; i < names.size(); ++i)
        rows << names[i] + ' ' + networks[i] + prefixes[i];
    return rows;
}

TEST(AddressPlanSheet, TypedNeedsGiveThePlansOfBothFamilies)
{
    // In the first case 100, 50, 20 and 2 hosts, each with two more addresses for network and
    // broadcast, round up to blocks of 128, 64, 32 and 4. That is 228 of 256, and the 28 left
    // split into 4, 8 and 16. In the IPv6 case the sizes count /64 networks: 1000 rounds up to
    // 1024, and with 256 and 1 the sum is 1281.
    const struct {
        TPlanFamily family;
        QString parent;
        std::vector<Need> needs;
        QStringList placements;
        QStringList left; // the first and the last, where there are many
        int leftCount;
        QString used;
        QString room;
    } cases[] = {
        {pfIPv4, "192.168.1.0/24", {{"sales", "100"}, {"ops", "50"}, {"lab", "20"}, {"link", "2"}},
            {"sales 192.168.1.0/25", "ops 192.168.1.128/26", "lab 192.168.1.192/27", "link 192.168.1.224/30"},
            {"192.168.1.228/30", "192.168.1.232/29", "192.168.1.240/28"}, 3, "228 of 256 addresses used (89.06%)",
            "Every need has room"},
        {pfIPv4, "10.0.0.0/24", {{"x", "10"}, {"y", "12"}, {"z", "60"}},
            {"z 10.0.0.0/26", "x 10.0.0.64/28", "y 10.0.0.80/28"}, {"10.0.0.96/27", "10.0.0.128/25"}, 2,
            "96 of 256 addresses used (37.50%)", "Every need has room"},
        {pfIPv4, "10.0.0.0/22", {{"a", "500"}, {"b", "500"}, {"c", "200"}},
            {"a 10.0.0.0/23", "b 10.0.2.0/23", "c no room/24"}, {}, 0, "1024 of 1024 addresses used (100.00%)",
            "No room for c: the block is 256 addresses short"},
        {pfIPv6, "2001:db8::/48", {{"A", "256"}, {"B", "1000"}, {"C", "1"}},
            {"B 2001:db8::/54", "A 2001:db8:0:400::/56", "C 2001:db8:0:500::/64"},
            {"2001:db8:0:501::/64", "2001:db8:0:8000::/49"}, 14, "1281 of 65536 /64 networks used (1.95%)",
            "Every need has room"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.parent.toStdString());
        PlanSheet sheet(check.family);
        Retype(sheet.Parent(), check.parent);
        sheet.TypeNeeds(check.needs);
        // Enter in an open editor only closes it, so the last need leaves no extra blank row
        // behind.
        EXPECT_EQ(sheet.Needs()->rowCount(), static_cast<int>(check.needs.size()));
        EXPECT_EQ(Placements(sheet), check.placements);
        const QStringList left = sheet.LeftBlocks();
        EXPECT_EQ(left.size(), check.leftCount);
        // Taking the front or back of an empty list is not allowed, and the full block leaves
        // none.
        if (check.leftCount > 0) {
            EXPECT_EQ(left.front(), check.left.front());
            EXPECT_EQ(left.back(), check.left.back());
        }
        // The IPv6 case lists only the first and last of its 14 blocks, so the second is checked
        // by itself. It follows the single /64 at 501 and spans two, 502 and 503.
        if (check.family == pfIPv6) {
            EXPECT_EQ(left.value(1), "2001:db8:0:502::/63");
        } else {
            EXPECT_EQ(left, check.left);
        }
        EXPECT_EQ(sheet.Used(), check.used);
        EXPECT_EQ(sheet.Room(), check.room);
    }
}

TEST(AddressPlanSheet, RowsShowHostsForIPv4AndAddressesForIPv6)
{
    PlanSheet v4(pfIPv4);
    v4.PasteNeeds("sales\t100\nlink\t2\n");
    ASSERT_EQ(v4.Plan()->topLevelItemCount(), 2);
    QStringList sales;
    QStringList link;
    // The columns shown: an IPv4 plan has no address count beside its hosts.
    for (int column = 0; column < v4.Plan()->columnCount(); ++column) {
        // Columns 0 to 5 are name, need, prefix, network, first and last; 6 is the broadcast, 7
        // the hosts and 8 the addresses. IPv4 hides 8, IPv6 hides 6 and 7.
        if (v4.Plan()->isColumnHidden(column))
            continue;
        sales << v4.Plan()->topLevelItem(0)->text(column);
        link << v4.Plan()->topLevelItem(1)->text(column);
    }
    EXPECT_EQ(sales,
        QStringList({"sales", "100", "/25", "192.168.1.0", "192.168.1.1", "192.168.1.126", "192.168.1.127", "126"}));
    EXPECT_EQ(link,
        QStringList({"link", "2", "/30", "192.168.1.128", "192.168.1.129", "192.168.1.130", "192.168.1.131", "2"}));

    // Point-to-point links: a /31 holds two hosts and has no broadcast.
    v4.Find<QCheckBox>("cbIPointToPoint")->setChecked(true);
    EXPECT_EQ(v4.Plan()->topLevelItem(1)->text(2), "/31");
    EXPECT_EQ(v4.Plan()->topLevelItem(1)->text(6), "");
    EXPECT_EQ(v4.Plan()->topLevelItem(1)->text(7), "2");

    PlanSheet v6(pfIPv6);
    EXPECT_EQ(v6.page.findChild<QCheckBox*>("cbIPointToPoint"), nullptr);
    v6.PasteNeeds("A,256\n");
    ASSERT_EQ(v6.Plan()->topLevelItemCount(), 1);
    EXPECT_EQ(v6.Plan()->topLevelItem(0)->text(4), "2001:db8::");
    EXPECT_EQ(v6.Plan()->topLevelItem(0)->text(5), "2001:db8:0:ff:ffff:ffff:ffff:ffff");
    // A /56 leaves 72 bits, and 2 to the power of 72 is this number.
    EXPECT_EQ(v6.Plan()->topLevelItem(0)->text(8), "4722366482869645213696");
    EXPECT_EQ(v6.Used(), "256 of 65536 /64 networks used (0.39%)");
    // Copied rows carry the columns shown, without the IPv4 ones.
    v6.Plan()->setFocus();
    v6.Plan()->setCurrentItem(v6.Plan()->topLevelItem(0));
    QTest::keyClick(v6.Plan(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Name\tNeed\tPrefix\tNetwork\tFirst\tLast\tAddresses\n"
                           "A\t256\t/56\t2001:db8::\t2001:db8::\t2001:db8:0:ff:ffff:ffff:ffff:ffff\t"
                           "4722366482869645213696\n");
    // A block smaller than a /64 is counted in addresses.
    v6.PasteNeeds("link,/127\n");
    // The pasted link joins the need already there: 2^72 + 2 addresses of the 2^80 in a /48.
    EXPECT_EQ(v6.Used(), "4722366482869645213698 of 1208925819614629174706176 addresses used (0.39%)");
}

TEST(AddressPlanSheet, KeepMyOrderPlacesTheNeedsAsGiven)
{
    PlanSheet sheet(pfIPv4);
    Retype(sheet.Parent(), "10.0.0.0/24");
    sheet.PasteNeeds("x,10\ny,12\nz,60\n");
    sheet.Find<QCheckBox>("cbIKeepOrder")->setChecked(true);
    // The blocks for x and y end at offset 32, but z needs 64 addresses and must start at a
    // multiple of 64. The gap from 32 to 63 therefore shows up among the blocks left.
    EXPECT_EQ(Placements(sheet), QStringList({"x 10.0.0.0/28", "y 10.0.0.16/28", "z 10.0.0.64/26"}));
    EXPECT_EQ(sheet.LeftBlocks(), QStringList({"10.0.0.32/27", "10.0.0.128/25"}));
}

TEST(AddressPlanSheet, RowsAreAddedAndRemovedFromTheKeyboard)
{
    PlanSheet sheet(pfIPv4);
    QTableWidget* table = sheet.Needs();
    sheet.PasteNeeds("a\t1\nb\t2\nc\t3\n");
    ASSERT_EQ(table->rowCount(), 3);
    const auto names = [table] {
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row)
            shown << table->item(row, 0)->text();
        return shown;
    };

    // Insert opens a row below the current one, Enter on the last row one at the end.
    table->setFocus();
    table->setCurrentCell(0, 1);
    QTest::keyClick(table, Qt::Key_Insert);
    PlanSheet::Type("new");
    PlanSheet::PressEnter();
    EXPECT_EQ(names(), QStringList({"a", "new", "b", "c"}));
    // A name without a size is no need yet: its size is marked and there is no plan.
    EXPECT_EQ(sheet.Used(), "< invalid input >");
    EXPECT_FALSE(table->item(1, 1)->toolTip().isEmpty());

    table->setCurrentCell(3, 0);
    // Row 3 is the last of four, so the keypad's Enter appends one. Escape gives up the editor but
    // keeps the blank row, which makes five.
    QTest::keyClick(table, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), 5);

    // Delete takes the selected rows; a blank row is no need.
    table->setFocus();
    table->clearSelection();
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(names(), QStringList({"a", "b", "c", ""}));
    // Largest first, equal sizes as given: a and b both take a /30.
    EXPECT_EQ(sheet.Column(0), QStringList({"c", "a", "b"}));

    table->selectAll();
    QTest::keyClick(table, Qt::Key_Delete);
    // Deleting every row still leaves a blank one to type into, and an empty list of needs is a
    // valid plan that uses nothing.
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(sheet.Plan()->topLevelItemCount(), 0);
    EXPECT_EQ(sheet.Used(), "0 of 256 addresses used (0.00%)");
}

TEST(AddressPlanSheet, TwoColumnsPastedFromASpreadsheetFillTheRows)
{
    PlanSheet sheet(pfIPv4);
    QTableWidget* table = sheet.Needs();
    SetClipboard("sales\t100\r\nops\t50\r\nlab\t20\r\nlink\t2\r\n");
    table->setFocus();
    table->setCurrentCell(0, 0);
    // The current row is blank, so the first line fills it instead of going in below. The lines
    // end in CR LF here, and the CR must not end up in the size cell.
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(3, 0)->text(), "link");
    EXPECT_EQ(table->item(3, 1)->text(), "2");
    EXPECT_EQ(sheet.Used(), "228 of 256 addresses used (89.06%)");

    // Pasted on a row that holds a need, the lines go in below it.
    table->setCurrentCell(2, 1);
    SetClipboard("lab2,/26\nspare,/28\n");
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    // The current row was lab in row 2, so the two new lines become rows 3 and 4 and link moves
    // down to 5.
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->item(2, 0)->text(), "lab");
    EXPECT_EQ(table->item(3, 1)->text(), "/26");
    EXPECT_EQ(table->item(4, 0)->text(), "spare");
    EXPECT_EQ(table->item(5, 0)->text(), "link");

    // A word is the text of the one cell.
    table->setCurrentCell(4, 1);
    SetClipboard(" 3 ");
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    // The spaces around the word are dropped, and no row is added.
    EXPECT_EQ(table->item(4, 1)->text(), "3");

    // The needs copied out paste back as they were.
    table->selectAll();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "sales\t100\nops\t50\nlab\t20\nlab2\t/26\nspare\t3\nlink\t2\n");
}

TEST(AddressPlanSheet, WrongInputTurnsRedAndShowsNoPlan)
{
    PlanSheet sheet(pfIPv4);
    sheet.PasteNeeds("sales,100\n");
    ASSERT_EQ(sheet.Plan()->topLevelItemCount(), 1);
    // The normal text colour is read while the input is valid, so the test does not depend on the
    // palette in use.
    const QColor valid = sheet.Parent()->palette().color(QPalette::Text);
    // In turn: a length above 32, a missing octet, a prefix of the other family, and no text.
    for (const char* parent : {"192.168.1.0/33", "192.168.1", "2001:db8::/48", ""}) {
        SCOPED_TRACE(parent);
        Retype(sheet.Parent(), parent);
        EXPECT_NE(sheet.Parent()->palette().color(QPalette::Text), valid);
        EXPECT_EQ(sheet.Plan()->topLevelItemCount(), 0);
        EXPECT_EQ(sheet.Used(), "< invalid input >");
        EXPECT_EQ(sheet.Room(), "< invalid input >");
        EXPECT_TRUE(sheet.Map()->Segments().empty());
    }
    Retype(sheet.Parent(), "192.168.1.0/24");
    EXPECT_EQ(sheet.Parent()->palette().color(QPalette::Text), valid);
    // The needs were kept while the parent was wrong, so the plan returns without entering them
    // again.
    EXPECT_EQ(sheet.Plan()->topLevelItemCount(), 1);
}

TEST(AddressPlanSheet, EveryWrongNeedIsMarkedInItsCell)
{
    PlanSheet sheet(pfIPv4);
    QTableWidget* table = sheet.Needs();
    // Row 1 has no name, row 2 has a size that is no number, and row 3 asks for more hosts than
    // IPv4 has addresses. All three must be marked at once, not just the first.
    sheet.PasteNeeds("sales,100\n,5\nops,lots\nall,99999999999\n");
    EXPECT_EQ(sheet.Used(), "< invalid input >");
    EXPECT_EQ(sheet.Room(), "< invalid input >");
    const struct {
        int row;
        int column;
    } marked[] = {{1, 0}, {2, 1}, {3, 1}};
    for (const auto& [row, column] : marked) {
        SCOPED_TRACE(row);
        EXPECT_NE(table->item(row, column)->background().style(), Qt::NoBrush);
        EXPECT_FALSE(table->item(row, column)->toolTip().isEmpty());
        // 1 - column is the other cell of the row, which must stay unmarked.
        EXPECT_EQ(table->item(row, 1 - column)->background().style(), Qt::NoBrush);
    }
    EXPECT_EQ(table->item(0, 0)->background().style(), Qt::NoBrush);
    // Mended, the marks go.
    table->item(1, 0)->setText("spare");
    table->item(2, 1)->setText("50");
    table->item(3, 1)->setText("/28");
    EXPECT_EQ(table->item(2, 1)->background().style(), Qt::NoBrush);
    // The mended needs take 128, 8, 64 and 16 addresses, 216 in all, so the four fit the /24.
    EXPECT_EQ(sheet.Plan()->topLevelItemCount(), 4);
}

TEST(AddressPlanSheet, RecomputesWhileACellIsStillBeingTyped)
{
    PlanSheet sheet(pfIPv4);
    QTableWidget* table = sheet.Needs();
    sheet.PasteNeeds("sales,1\n");
    table->setFocus();
    table->setCurrentCell(0, 1);
    QTest::keyClick(table, Qt::Key_F2);
    // End moves the cursor behind the 1, so the two zeros extend it to 100.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    PlanSheet::Type("00");
    // The editor is still open, its cursor where the keys left it.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "100");
    EXPECT_EQ(sheet.Plan()->topLevelItem(0)->text(2), "/25");
    QTest::keyClick(editor, Qt::Key_Home);
    PlanSheet::Type("2");
    EXPECT_EQ(editor->text(), "2100");
    // The cursor stands right after the typed 2, so recomputing has neither replaced the editor's
    // text nor moved its cursor.
    EXPECT_EQ(editor->cursorPosition(), 1);
    // 2100 hosts and two more addresses round up to 4096, which is 3840 more than the 256 of the
    // block.
    EXPECT_EQ(sheet.Room(), "No room for sales: the block is 3840 addresses short");
}

TEST(AddressPlanSheet, MapAndTableHighlightTheSameRow)
{
    PlanSheet sheet(pfIPv4);
    sheet.PasteNeeds("sales,100\nops,50\nlab,20\nlink,2\n");
    TBlockMap* map = sheet.Map();
    // Four needs and the three free blocks of 4, 8 and 16 addresses behind them.
    ASSERT_EQ(map->Segments().size(), 7u);
    // The rows are in the order placed; the map in address order.
    sheet.Plan()->setCurrentItem(sheet.Plan()->topLevelItem(2));
    // First from table to map; the loop below goes the other way, moving the mouse over the map
    // and reading the table's current row.
    EXPECT_EQ(map->HighlightedRow(), 2);
    for (int index = 0; index < 7; ++index) {
        const TBlockMapSegment& segment = map->Segments()[static_cast<std::size_t>(index)];
        SCOPED_TRACE(index);
        QTest::mouseMove(map, map->SegmentRect(index).center());
        // Free blocks belong to no row of the plan, so there is nothing to compare for them.
        if (segment.free)
            continue;
        EXPECT_EQ(sheet.Plan()->indexOfTopLevelItem(sheet.Plan()->currentItem()), segment.row);
        EXPECT_EQ(map->HighlightedRow(), segment.row);
        EXPECT_TRUE(segment.label.startsWith(sheet.Plan()->currentItem()->text(0) + ' '));
    }
}

TEST(AddressPlanSheet, SavesTheMapAsPngOrSvg)
{
    PlanSheet sheet(pfIPv4);
    sheet.PasteNeeds("sales,100\nops,50\n");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath("plan.png");
    // The upper-case ending checks that the format is chosen without regard to case.
    const QString svg = folder.filePath("plan.SVG");
    ASSERT_TRUE(sheet.page.SavePicture(png));
    ASSERT_TRUE(sheet.page.SavePicture(svg));
    const QImage image(png);
    // The picture is measured in device pixels, so on a scaled display it is larger than the
    // widget's logical size.
    EXPECT_EQ(image.size(), sheet.Map()->size() * sheet.Map()->devicePixelRatio());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // The labels are stored in the SVG as text, so they can be searched for in the bytes.
    EXPECT_TRUE(text.contains("sales /25"));
    // A folder that does not exist makes saving fail with false.
    EXPECT_FALSE(sheet.page.SavePicture(folder.filePath("missing/plan.png")));
}

TEST(AddressPlanSheet, GermanWritesItsOwnNumbers)
{
    const auto catalogue = kavlo::FindCatalogue({KAVLO_SOURCE_DIR "/translations"}, "de");
    ASSERT_TRUE(catalogue.has_value());
    // Translations are process-wide, so they are installed before the page is built and reset at
    // the end; otherwise later tests would see German texts.
    kavlo::InstallTranslations(*catalogue);
    {
        // The inner block destroys the page before the translations are taken away.
        PlanSheet sheet(pfIPv4);
        sheet.PasteNeeds("sales,100\nops,50\nlab,20\nlink,2\n");
        // German puts a comma in the percentage and a space before the sign.
        EXPECT_EQ(sheet.Used(), "228 von 256 Adressen belegt (89,06 %)");
        EXPECT_EQ(sheet.Needs()->horizontalHeaderItem(1)->text(), "Größe");
    }
    kavlo::InstallTranslations({});
}

} // namespace
