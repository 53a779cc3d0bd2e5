/*
 * Turns a range of two IPv4 addresses into the smallest block that holds it, a table of that
 * block's equal divisions, and the subnets of the division picked. An edit of either input runs
 * edIPFromChange, which stores the block's network in FBaseAddress, rebuilds the table and sets
 * FTableValid. A selection change in the table then goes through ReportSelectionChange to
 * ListView1SelectItem, which lists subnets from that network and the mask and count kept in the
 * row. FBaseAddress and FTableValid must therefore match the table on show.
 */
#include "gui/pages/kvipv4subnets.h"

#include "core/analysis/ipv4rangerows.h"
#include "core/analysis/ipv4subnetanalysis.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/editclipboard.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/pasteforms.h"
#include "gui/kit/reportlist.h"
#include "gui/kit/updatebracket.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "gui/pages/subnetcells.h"
#include "gui/pages/subnetitem.h"
#include "ui_kvipv4subnets.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPlainTextEdit>

#include <algorithm>
#include <set>
#include <string>

using namespace kavlo;

namespace {

enum TableColumn { colMask, colCIDR, colHostsPerNet, colSubnets, colHosts, colShare };

constexpr TColumnFit kPrefixTableColumns[] = {
    {100, "255.255.255.255"},
    {0, "30"},
    {70, "4294967294"},
    {0, "4294967294"},
    {0, "4294967294"},
    {0, "100.00"},
};
constexpr TColumnFit kSubnetListColumns[] = {
    {95, "255.255.255.255"},
    {190, "255.255.255.255 - 255.255.255.255"},
    {95, "255.255.255.255"},
};

// Where a prefix table row keeps its numbers beside its texts.
constexpr int kMaskRole = Qt::UserRole;
constexpr int kSubnetCountRole = Qt::UserRole + 1;

// The rows of `selection`, each once, in ascending order.
std::set<int> RowsOf(const QItemSelection& selection)
{
    // indexes() returns one entry per selected cell, so a row selected across its six columns
    // comes up six times; the set folds them into one and the subnets are listed once.
    std::set<int> rows;
    for (const QModelIndex& index : selection.indexes())
        rows.insert(index.row());
    return rows;
}

// What Copy results writes: the range, then the lists as tables.
constexpr TCopiedLine kCopied[] = {
    {"edIPFrom", "lbIRange"},
    {.control = "edIPTo", .joiner = " - "},
    // The block that holds the range and the blocks that cover it.
    kNextRow,
    kNextRow,
    {"ListView1"},
    {"ListView2"},
};

} // namespace

TfkvIPv4Subnets::TfkvIPv4Subnets(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4Subnets>())
{
    ui->setupUi(this);
    TranslateCaptions(this);

    UseListFont(ui->ListView1);
    UseListFont(ui->ListView2);
    FitColumns(ui->ListView1, kPrefixTableColumns);
    FitColumns(ui->ListView2, kSubnetListColumns);
    KeepSelectionVisible(ui->ListView1);
    KeepSelectionVisible(ui->ListView2);
    KeepRoomForResults({ui->edOBlock}, QStringLiteral("255.255.255.255/32"));
    // Most ranges take a line or two of blocks; the longest, 62, scroll.
    ui->edOCIDRList->setWordWrapMode(QTextOption::WordWrap);
    ShowLines(ui->edOCIDRList, 2);

    for (QLineEdit* input : {ui->edIPFrom, ui->edIPTo})
        connect(
            input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIPFromChange(input); }); });
    connect(ui->ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected, const QItemSelection& deselected) {
            Guarded(ui->ListView1, [&] { ReportSelectionChange(selected, deselected); });
        });

    // The handlers are connected by now, so each setText that changes a text already runs
    // edIPFromChange. The closing call with null fills the page even if neither text changed, and
    // names no input as the edited one.
    ui->edIPFrom->setText(QStringLiteral("0.0.0.0"));
    ui->edIPTo->setText(QStringLiteral("0.0.0.0"));
    edIPFromChange(nullptr);

    // The subnet list drives nothing: any rows of it may be picked for copying.
    ui->ListView2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
    for (QLineEdit* end : {ui->edIPFrom, ui->edIPTo})
        OnPaste(end, [this](const QString& text) { return PasteIPv4Range(text, ui->edIPFrom, ui->edIPTo); });
}

TfkvIPv4Subnets::~TfkvIPv4Subnets() = default;

void TfkvIPv4Subnets::edIPFromChange(QObject* Sender)
{
    const std::string fromText = ToUtf8(ui->edIPFrom->text());
    const std::string toText = ToUtf8(ui->edIPTo->text());
    const std::optional<TIPv4Address> from = ReadIPv4(fromText);
    const std::optional<TIPv4Address> to = ReadIPv4(toText);

    SetSenderValidityColour(
        Sender, {{ui->edIPFrom, from.has_value(), from ? kavlo::TInputError{} : kavlo::IPv4AddressError(fromText)},
                    {ui->edIPTo, to.has_value(), to ? kavlo::TInputError{} : kavlo::IPv4AddressError(toText)}});

    // The rows must number at least two even when an end is missing, because 0 and 1 are indexed
    // unchecked below.
    FRows = IPv4RangeRows(from, to);
    ui->edOBlock->setText(ToQString(FRows[0].text));
    ui->edOCIDRList->setPlainText(ToQString(FRows[1].text));

    // Never a table built on a text that is not an address.
    const std::optional<TIPv4CoveringBlock> block = from && to ? CoveringBlock(*from, *to) : std::nullopt;
    if (!block) {
        ClearLists();
        FTableValid = false;
        return;
    }
    FBaseAddress = block->network;
    if (SubnetRowCount(*block) == 0) {
        ClearLists();
        FTableValid = false;
        return;
    }
    FillPrefixTable(*block);
    FTableValid = true;
}

// A setText that changes the text runs edIPFromChange before it returns, so the table already
// belongs to the new range when its rows are counted. Between the two calls it is built for the
// new first address and the old last one.
void TfkvIPv4Subnets::ShowRange(TIPv4Address first, TIPv4Address last, TSubnetDivision division)
{
    ui->edIPFrom->setText(ToQString(IPv4ToText(first)));
    ui->edIPTo->setText(ToQString(IPv4ToText(last)));

    QTreeWidget* prefixTable = ui->ListView1;
    if (prefixTable->topLevelItemCount() == 0)
        return;
    // With nine rows, sdFinest picks index 8 and sdBlock index 0. Making an item current also
    // selects it, and that selection fills ListView2.
    prefixTable->setCurrentItem(
        prefixTable->topLevelItem(division == sdFinest ? prefixTable->topLevelItemCount() - 1 : 0));
}

void TfkvIPv4Subnets::ClearLists()
{
    const TUpdateBracket tableBracket(ui->ListView1);
    const TUpdateBracket listBracket(ui->ListView2);
    // The order matters: clearing ListView1 drops its selection, which can report the lost row
    // while FTableValid is still true and fill ListView2 again. Clearing ListView2 second removes
    // that list.
    ui->ListView1->clear();
    ui->ListView2->clear();
}

void TfkvIPv4Subnets::FillPrefixTable(const TIPv4CoveringBlock& block)
{
    const TUpdateBracket tableBracket(ui->ListView1);
    const TUpdateBracket listBracket(ui->ListView2);
    // The table goes first here too. FBaseAddress is already the new network while the old rows
    // hold old masks, so a list refilled by the lost selection would mix the two.
    ui->ListView1->clear();
    ui->ListView2->clear();

    QList<QTreeWidgetItem*> rows;
    const int rowCount = SubnetRowCount(block);
    rows.reserve(rowCount);
    for (int index = 0; index < rowCount; ++index) {
        const TIPv4SubnetRow row = SubnetRow(block, index);
        auto* item = new QTreeWidgetItem(PrefixRowCells(row));
        // Both numbers are stored raw, so ListView1SelectItem reads them back without parsing the
        // cell texts.
        item->setData(colMask, kMaskRole, row.mask.value);
        item->setData(colMask, kSubnetCountRole, static_cast<qlonglong>(row.subnets));
        rows.append(item);
    }
    ui->ListView1->addTopLevelItems(rows);
}

void TfkvIPv4Subnets::ListView1SelectItem(QObject*, QTreeWidgetItem* Item, bool)
{
    // A row that lost the selection lists its subnets just as one that gained it.
    if (!FTableValid || !Item)
        return;
    const TUpdateBracket listBracket(ui->ListView2);
    ui->ListView2->clear();

    const TIPv4Address mask{Item->data(colMask, kMaskRole).toUInt()};
    const qlonglong count = Item->data(colMask, kSubnetCountRole).toLongLong();
    const int listed = ListedSubnetCount(count);

    QList<QTreeWidgetItem*> rows;
    rows.reserve(listed + 1);
    const TIPv4SubnetSequence subnets(FBaseAddress, mask, count);
    auto subnet = subnets.begin();
    for (int i = 0; i < listed; ++i, ++subnet)
        rows.append(new TSubnetItem((*subnet).network, mask));
    if (count > kSubnetListLimit)
        rows.append(new QTreeWidgetItem(LimitRowCells()));
    ui->ListView2->addTopLevelItems(rows);
}

void TfkvIPv4Subnets::ReportSelectionChange(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The row that lost the selection first, then the one that gained it.
    for (const int row : RowsOf(deselected))
        ListView1SelectItem(ui->ListView1, ui->ListView1->topLevelItem(row), false);
    // Each call clears ListView2 first, so the gained row's subnets replace those just listed for
    // the lost row. If no row was gained, the lost row's list stays.
    for (const int row : RowsOf(selected))
        ListView1SelectItem(ui->ListView1, ui->ListView1->topLevelItem(row), true);
}
