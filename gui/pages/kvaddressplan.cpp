#include "gui/pages/kvaddressplan.h"

#include "core/i18n/kvlang.h"
#include "core/i18n/placeholders.h"
#include "core/net/ipv4hosts.h"
#include "core/net/pastedaddress.h"
#include "core/net/prefixtext.h"
#include "gui/kit/blockmap.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/picturefile.h"
#include "gui/kit/scrollacross.h"
#include "gui/kit/updatebracket.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "gui/pages/addressplantexts.h"
#include "ui_kvaddressplan.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringBuilder>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>

using namespace kavlo;

namespace {

enum TNeedColumn { ncName, ncSize };
enum TPlanColumn { pcName, pcNeed, pcPrefix, pcNetwork, pcFirst, pcLast, pcBroadcast, pcUsable, pcAddresses };

// Where a plan row keeps the index of its placed block; -1 for a need without room.
constexpr int kPlacedRole = Qt::UserRole;

QString Tr(const Message& message)
{
    return ToQString(Text(message));
}

// Commits each key to the table as it is typed, so that the page answers
// while a cell is still being edited, as every field does.
class TLiveCommitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* self = const_cast<TLiveCommitDelegate*>(this);
            QObject::connect(line, &QLineEdit::textEdited, line, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }

    // The model's answer to a key's commit is the text being typed: writing
    // it back would move the cursor to its end.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }
};

const Message* NeedErrorText(TPlanNeedError error)
{
    switch (error) {
    case TPlanNeedError::None:
        return nullptr;
    case TPlanNeedError::NoName:
        return &kvaddressplan::rs_no_name;
    case TPlanNeedError::NotASize:
        return &kvaddressplan::rs_not_a_size;
    case TPlanNeedError::TooLarge:
        return &kvaddressplan::rs_too_large;
    }
    return nullptr;
}

// Marks a cell whose text is no need, with the reason as its tooltip; null clears the mark.
void MarkCell(QTableWidgetItem* item, const Message* reason, const QPalette& palette)
{
    if (!reason) {
        // Most cells were never marked: leave them untouched.
        if (!item->data(Qt::ToolTipRole).isValid())
            return;
        item->setData(Qt::ForegroundRole, QVariant());
        item->setData(Qt::BackgroundRole, QVariant());
        item->setData(Qt::ToolTipRole, QVariant());
        return;
    }
    // A tint shows an empty cell too; its text in the red of a wrong field.
    const QColor base = palette.color(QPalette::Base);
    const QColor red = InvalidTextColour(base);
    QColor tint = base;
    tint.setRgb(
        (base.red() * 3 + red.red()) / 4, (base.green() * 3 + red.green()) / 4, (base.blue() * 3 + red.blue()) / 4);
    item->setBackground(tint);
    item->setForeground(InvalidTextColour(tint));
    item->setToolTip(Tr(*reason));
}

// A line edit lays its text out again on every setText, even the same text.
void SetTextIfChanged(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

QString CountText(TAddressCount count)
{
    return ToQString(AddressCountToDecimal(count));
}

// The share with two decimals and the shown language's separator.
std::string PercentText(long double share)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2Lf", share * 100);
    std::string text(digits);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, Text(kvaddressplan::rs_decimal_point));
    return text;
}

// How many /64 networks a count of addresses of whole /64s is.
TAddressCount Count64s(TAddressCount addresses)
{
    return {0, TUInt128{addresses.high} << 64 | addresses.low >> 64};
}

// Addresses and prefixes are ASCII: no UTF-8 decoding needed, and a plan
// writes hundreds of them a keystroke.
QString AsciiText(const TShortText& text)
{
    const std::string_view view = text.View();
    return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size()));
}

TIPv4Prefix IPv4Block(const TPlanBlock& block)
{
    return {TIPv4Address{static_cast<std::uint32_t>(block.start)}, block.length};
}

TIPv6Prefix IPv6Block(const TPlanBlock& block)
{
    return {UInt128ToIPv6(block.start), block.length};
}

QString BlockText(bool ipv6, const TPlanBlock& block)
{
    return AsciiText(ipv6 ? IPv6PrefixToText(IPv6Block(block)) : IPv4PrefixToText(IPv4Block(block)));
}

// The texts of a block length, the same for every block of it: made once.
struct TLengthTexts {
    QString prefix; // "/nn"
    QString hosts; // usable hosts of an IPv4 block
    QString addresses; // addresses of an IPv6 block
};

const TLengthTexts& LengthTexts(bool ipv6, std::uint8_t length)
{
    static std::array<std::optional<TLengthTexts>, 129> ipv4Texts;
    static std::array<std::optional<TLengthTexts>, 129> ipv6Texts;
    std::optional<TLengthTexts>& texts = (ipv6 ? ipv6Texts : ipv4Texts)[std::min<std::size_t>(length, 128)];
    if (!texts)
        texts = TLengthTexts{QLatin1Char('/') + QString::number(length),
            ipv6 || length > 32 ? QString() : QString::number(IPv4HostCount(length)),
            ipv6 ? CountText(BlockSize(128, length)) : QString()};
    return *texts;
}

// The cells of a placed need, as the columns are.
QStringList PlacedCells(bool ipv6, const QString& name, const QString& size, const TPlanBlock& block)
{
    const TLengthTexts& lengthTexts = LengthTexts(ipv6, block.length);
    if (ipv6) {
        const TIPv6Prefix network = IPv6Block(block);
        const QString start = AsciiText(IPv6ToRfc5952Text(network.address));
        return {name, size, lengthTexts.prefix, start, start, AsciiText(IPv6ToRfc5952Text(LastAddress(network))),
            QString(), QString(), lengthTexts.addresses};
    }
    const TIPv4Prefix network = IPv4Block(block);
    // A /31 of two hosts and a /32 of one have no broadcast address.
    const QString broadcast = block.length >= 31 ? QString() : AsciiText(IPv4ToShortText(LastAddress(network)));
    return {name, size, lengthTexts.prefix, AsciiText(IPv4ToShortText(network.address)),
        AsciiText(IPv4ToShortText(IPv4FirstHost(network))), AsciiText(IPv4ToShortText(IPv4LastHost(network))),
        broadcast, lengthTexts.hosts, QString()};
}

// Where a block lies in the parent, as fractions of it: exact enough for a
// /128 in a /0, which a double of the address would lose.
std::pair<long double, long double> Fractions(const TAddressPlan& plan, long double whole, const TPlanBlock& block)
{
    const auto offset = static_cast<long double>(block.start - plan.parent.start);
    return {offset / whole, AddressCountToReal(BlockSize(plan.width, block.length)) / whole};
}

// A row of the plan or of the blocks left, its texts held as one list. A
// plain item keeps each text as a QVariant in a list of its own, and
// building nine of those for each of a hundred rows on every keystroke costs
// twice what showing them does.
class TTextRowItem : public QTreeWidgetItem {
public:
    TTextRowItem(QStringList texts, int placed)
        : QTreeWidgetItem(UserType)
        , FTexts(std::move(texts))
        , FPlaced(placed)
    {
    }

    QVariant data(int column, int role) const override
    {
        const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
        if (text && column >= 0 && column < FTexts.size())
            return FTexts[column];
        if (role == kPlacedRole && column == pcName)
            return FPlaced;
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < FTexts.size())
            FTexts[column] = value.toString();
        else if (role == kPlacedRole && column == pcName)
            FPlaced = value.toInt();
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    QStringList FTexts;
    int FPlaced;
};

// The rows into the list, the first `placed` of them placed blocks. New
// items, not texts set into the old ones: each text set would make the
// columns sized to their contents measure every row again.
void WriteRows(QTreeWidget* list, std::vector<QStringList>&& rows, std::size_t placed)
{
    list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        items.append(new TTextRowItem(std::move(rows[i]), i < placed ? static_cast<int>(i) : -1));
    list->addTopLevelItems(items);
}

// What "Copy results" writes: the block and its summary, then the plan and
// what is left as tables.
constexpr TCopiedLine kCopied[] = {
    {"edIParent", "lbIParent"},
    {"edOUsed", "lbOUsed"},
    {"edORoom", "lbORoom"},
    {"lvOPlan"},
    {"lvOLeft"},
};

} // namespace

TfkvAddressPlan::TfkvAddressPlan(TPlanFamily family, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvAddressPlan>())
    , FFamily(family)
{
    ui->setupUi(this);
    if (FFamily == pfIPv6) {
        // A /31 holds two hosts in IPv4 only.
        delete ui->cbIPointToPoint;
        ui->cbIPointToPoint = nullptr;
        ui->lvOPlan->setColumnHidden(pcBroadcast, true);
        ui->lvOPlan->setColumnHidden(pcUsable, true);
    } else {
        // Its usable hosts say what an IPv4 block holds.
        ui->lvOPlan->setColumnHidden(pcAddresses, true);
    }
    TranslateCaptions(this);

    QTableWidget* needs = ui->tbINeeds;
    needs->setHorizontalHeaderLabels({Tr(kvaddressplan::rs_name), Tr(kvaddressplan::rs_size)});
    needs->horizontalHeaderItem(ncSize)->setToolTip(
        Tr(FFamily == pfIPv6 ? kvaddressplan::rs_ipv6_size_tip : kvaddressplan::rs_ipv4_size_tip));
    needs->horizontalHeader()->setSectionResizeMode(ncName, QHeaderView::Stretch);
    needs->verticalHeader()->setVisible(false);
    needs->verticalHeader()->setDefaultSectionSize(needs->fontMetrics().height() + 6);
    needs->setItemDelegate(new TLiveCommitDelegate(needs));
    needs->installEventFilter(this);
    // The lists take the room the other sheets give the window, not more:
    // they scroll, and the window keeps the size of its first frame.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{needs, ui->lvOPlan, ui->lvOLeft})
        view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Eight columns of addresses and counts are wider than the window.
    for (QTreeWidget* list : {ui->lvOPlan, ui->lvOLeft}) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        LetScrollAcross(list);
    }

    connect(
        ui->edIParent, &QLineEdit::textChanged, this, [this] { Guarded(ui->edIParent, [&] { edIParentChange(); }); });
    for (QCheckBox* option : {ui->cbIKeepOrder, ui->cbIPointToPoint})
        if (option)
            connect(option, &QCheckBox::toggled, this, [this, option] { Guarded(option, [&] { edIParentChange(); }); });
    // Only a change of a cell's text, or of the rows, changes the needs: the
    // marks of wrong cells are the page's own.
    QAbstractItemModel* needsModel = needs->model();
    connect(needsModel, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                FNeedsRead = false;
        });
    for (const auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(needsModel, rowsChanged, this, [this] { FNeedsRead = false; });
    connect(needsModel, &QAbstractItemModel::modelReset, this, [this] { FNeedsRead = false; });
    connect(needs, &QTableWidget::itemChanged, this, [this, needs] {
        if (!FUpdating)
            Guarded(needs, [&] { edIParentChange(); });
    });
    connect(ui->lvOPlan, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        Guarded(ui->lvOPlan,
            [&] { ui->wgOMap->SetHighlightedRow(current ? ui->lvOPlan->indexOfTopLevelItem(current) : -1); });
    });
    connect(ui->wgOMap, &TBlockMap::RowHovered, this, [this](int row) {
        Guarded(ui->wgOMap, [&] {
            if (QTreeWidgetItem* item = row >= 0 ? ui->lvOPlan->topLevelItem(row) : nullptr)
                ui->lvOPlan->setCurrentItem(item);
        });
    });
    connect(ui->btSavePicture, &QPushButton::clicked, this,
        [this] { Guarded(ui->btSavePicture, [&] { btSavePictureClick(); }); });

    // Room for every count of IPv4 and of an IPv6 plan of up to 2^32 /64
    // networks; the counts of larger IPv6 blocks show their start.
    const std::string most = "4294967296";
    KeepRoomForResults(
        {ui->edOUsed}, ToQString(WithArguments(FFamily == pfIPv6 ? kvaddressplan::rs_used_64s : kvaddressplan::rs_used,
                           {most, most, PercentText(1)})));

    ShowStartOfOutputs(this);
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, {}); });

    FUpdating = true;
    AddNeedRow(0);
    FUpdating = false;
    ui->edIParent->setText(FFamily == pfIPv6 ? QStringLiteral("2001:db8::/48") : QStringLiteral("192.168.1.0/24"));
}

TfkvAddressPlan::~TfkvAddressPlan()
{
    // The children go after this destructor, and the needs table empties its
    // model as it goes: no signal of theirs may reach a page that is gone.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void TfkvAddressPlan::edIParentChange()
{
    const bool ipv6 = FFamily == pfIPv6;
    const TPlanOptions options{
        .keepOrder = ui->cbIKeepOrder->isChecked(),
        .pointToPoint = ui->cbIPointToPoint && ui->cbIPointToPoint->isChecked(),
    };
    const std::string parentText = ToUtf8(ui->edIParent->text());
    const TPrefixRead<TIPPrefix> parent = ReadIPPrefix(parentText);
    const bool parentValid = parent && std::holds_alternative<TIPv6Prefix>(parent.value) == ipv6;
    // A prefix of the other family is refused as not one of this family.
    if (parentValid)
        SetValidityColour(ui->edIParent, true);
    else if (!parent)
        SetValidityColour(ui->edIParent, parent.detail);
    else
        SetValidityColour(ui->edIParent,
            ipv6 ? InputError(TInputReason::NotIPv6Address, TrimPastedText(parentText)) : IPv4AddressError(parentText));

    // A row left blank is no need. The table is read again only after its
    // texts changed: a keystroke in the parent leaves the needs as they were.
    QTableWidget* table = ui->tbINeeds;
    if (!FNeedsRead) {
        FNeeds.clear();
        FNeedRows.clear();
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString name = table->item(row, ncName)->text();
            const QString size = table->item(row, ncSize)->text();
            if (name.trimmed().isEmpty() && size.trimmed().isEmpty())
                continue;
            FNeeds.push_back({ToUtf8(name), ToUtf8(size)});
            FNeedRows.push_back(row);
        }
        FNeedsRead = true;
    }
    const std::vector<TPlanNeedText>& needs = FNeeds;
    const std::vector<int>& needRows = FNeedRows;

    // The plan when all is well; else every wrong need is marked, not only
    // the first, by judging those after it again inside the whole family.
    const std::string_view whole = ipv6 ? "::/0" : "0.0.0.0/0";
    std::optional<TAddressPlanAnalysis> analysis;
    std::vector<TPlanNeedError> errors(needs.size(), TPlanNeedError::None);
    TAddressPlanRead read = AnalyzeAddressPlan(parentValid ? std::string_view(parentText) : whole, needs, options);
    std::size_t first = 0;
    while (!read.analysis && read.needError != TPlanNeedError::None) {
        errors[first + read.need] = read.needError;
        first += read.need + 1;
        read = AnalyzeAddressPlan(whole, {needs.begin() + static_cast<std::ptrdiff_t>(first), needs.end()}, options);
    }
    if (parentValid && first == 0)
        analysis = std::move(read.analysis);

    FUpdating = true;
    std::size_t need = 0;
    const QPalette& palette = table->palette();
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool isNeed = need < needRows.size() && needRows[need] == row;
        const TPlanNeedError error = isNeed ? errors[need++] : TPlanNeedError::None;
        const Message* reason = NeedErrorText(error);
        MarkCell(table->item(row, ncName), error == TPlanNeedError::NoName ? reason : nullptr, palette);
        MarkCell(table->item(row, ncSize), error == TPlanNeedError::NoName ? nullptr : reason, palette);
    }
    FUpdating = false;

    if (!analysis) {
        ClearOutputs();
        return;
    }
    WriteOutputs(*analysis);
}

void TfkvAddressPlan::ClearOutputs()
{
    FShown.reset();
    const TUpdateBracket planBracket(ui->lvOPlan);
    const TUpdateBracket leftBracket(ui->lvOLeft);
    ui->lvOPlan->clear();
    ui->lvOLeft->clear();
    const QString invalid = Tr(kvlang::rs_invalid_input);
    ui->edOUsed->setText(invalid);
    ui->edORoom->setText(invalid);
    ui->wgOMap->SetSegments({}, invalid);
    ui->wgOMap->SetHighlightedRow(-1);
}

void TfkvAddressPlan::WriteOutputs(const TAddressPlanAnalysis& analysis)
{
    const TAddressPlan& plan = analysis.plan;
    const bool ipv6 = analysis.ipv6;
    // Most keystrokes change little: the lists are built again only when
    // what they show changed. Building a hundred items is most of the cost.
    const bool sameFamily = FShown && FShown->ipv6 == ipv6;
    const bool samePlanRows = sameFamily && FShown->needs == analysis.needs && FShown->plan.placed == plan.placed
                              && FShown->plan.unplaced == plan.unplaced;
    const bool sameLeft = sameFamily && FShown->plan.left == plan.left;
    const bool sameMap = samePlanRows && sameLeft && FShown->plan.parent == plan.parent;
    if (!FShown || FShown->needs != analysis.needs) {
        FNeedTexts.clear();
        FNeedTexts.reserve(analysis.needs.size());
        for (const TPlanNeed& need : analysis.needs)
            FNeedTexts.emplace_back(ToQString(need.name), ToQString(need.size));
    }
    if (!samePlanRows) {
        const TUpdateBracket planBracket(ui->lvOPlan);
        std::vector<QStringList> rows;
        rows.reserve(plan.placed.size() + plan.unplaced.size());
        for (const TPlacedNeed& placed : plan.placed)
            rows.push_back(
                PlacedCells(ipv6, FNeedTexts[placed.need].first, FNeedTexts[placed.need].second, placed.block));
        for (const std::size_t index : plan.unplaced) {
            const TPlanNeed& need = analysis.needs[index];
            rows.push_back({ToQString(need.name), ToQString(need.size), QLatin1Char('/') + QString::number(need.length),
                Tr(kvaddressplan::rs_no_room_cell)});
        }
        WriteRows(ui->lvOPlan, std::move(rows), plan.placed.size());
    }
    if (!sameLeft) {
        const TUpdateBracket leftBracket(ui->lvOLeft);
        std::vector<QStringList> rows;
        rows.reserve(plan.left.size());
        for (const TPlanBlock& block : plan.left)
            rows.push_back({BlockText(ipv6, block)});
        WriteRows(ui->lvOLeft, std::move(rows), 0);
    }

    const long double share = AddressCountToReal(plan.used) / AddressCountToReal(plan.parentSize);
    const bool in64s = ipv6 && plan.parent.length <= 64
                       && std::all_of(plan.placed.begin(), plan.placed.end(),
                           [](const TPlacedNeed& placed) { return placed.block.length <= 64; });
    const Message& used = in64s ? kvaddressplan::rs_used_64s : kvaddressplan::rs_used;
    const auto count = [in64s](TAddressCount addresses) {
        return AddressCountToDecimal(in64s ? Count64s(addresses) : addresses);
    };
    SetTextIfChanged(
        ui->edOUsed, ToQString(WithArguments(used, {count(plan.used), count(plan.parentSize), PercentText(share)})));

    if (plan.unplaced.empty()) {
        SetTextIfChanged(ui->edORoom, Tr(kvaddressplan::rs_every_need_fits));
    } else {
        std::string names;
        for (const std::size_t index : plan.unplaced)
            names += (names.empty() ? "" : ", ") + analysis.needs[index].name;
        const TAddressCount zero;
        SetTextIfChanged(ui->edORoom,
            ToQString(plan.shortBy != zero
                          ? WithArguments(kvaddressplan::rs_no_room_short, {names, AddressCountToDecimal(plan.shortBy)})
                          : WithArguments(kvaddressplan::rs_no_room_cut_up, {names})));
    }
    if (!sameMap)
        WriteMap(analysis);
    FShown = analysis;
}

void TfkvAddressPlan::WriteMap(const TAddressPlanAnalysis& analysis)
{
    const TAddressPlan& plan = analysis.plan;
    const long double whole = AddressCountToReal(plan.parentSize);
    std::vector<TBlockMapSegment> segments;
    segments.reserve(plan.placed.size() + plan.left.size());
    for (std::size_t i = 0; i < plan.placed.size(); ++i) {
        const TPlacedNeed& placed = plan.placed[i];
        const auto [start, size] = Fractions(plan, whole, placed.block);
        const QString& name = FNeedTexts[placed.need].first;
        segments.push_back({start, size, name % u' ' % LengthTexts(analysis.ipv6, placed.block.length).prefix,
            name % u"  " % BlockText(analysis.ipv6, placed.block), false, static_cast<int>(i)});
    }
    const QString free = Tr(kvaddressplan::rs_free) + QStringLiteral("  ");
    for (const TPlanBlock& block : plan.left) {
        const auto [start, size] = Fractions(plan, whole, block);
        segments.push_back({start, size, QString(), free % BlockText(analysis.ipv6, block), true, -1});
    }
    // Placed largest first, the blocks already lie in address order.
    const auto byStart = [](const TBlockMapSegment& a, const TBlockMapSegment& b) { return a.start < b.start; };
    if (!std::is_sorted(segments.begin(), segments.end(), byStart))
        std::sort(segments.begin(), segments.end(), byStart);
    ui->wgOMap->SetSegments(std::move(segments));
    QTreeWidgetItem* current = ui->lvOPlan->currentItem();
    ui->wgOMap->SetHighlightedRow(current ? ui->lvOPlan->indexOfTopLevelItem(current) : -1);
}

void TfkvAddressPlan::AddNeedRow(int at)
{
    QTableWidget* table = ui->tbINeeds;
    const bool updating = FUpdating;
    FUpdating = true;
    table->insertRow(at);
    table->setItem(at, ncName, new QTableWidgetItem);
    table->setItem(at, ncSize, new QTableWidgetItem);
    FUpdating = updating;
}

void TfkvAddressPlan::RemoveSelectedNeedRows()
{
    QTableWidget* table = ui->tbINeeds;
    std::set<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.empty() && table->currentRow() >= 0)
        rows.insert(table->currentRow());
    if (rows.empty())
        return;
    FUpdating = true;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        table->removeRow(*row);
    // One row stays to type into.
    if (table->rowCount() == 0)
        AddNeedRow(0);
    FUpdating = false;
    table->setCurrentCell(std::min(*rows.begin(), table->rowCount() - 1), ncName);
    edIParentChange();
}

void TfkvAddressPlan::CopySelectedNeeds() const
{
    const QTableWidget* table = ui->tbINeeds;
    std::set<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    QString text;
    for (const int row : rows)
        text +=
            table->item(row, ncName)->text() + QLatin1Char('\t') + table->item(row, ncSize)->text() + QLatin1Char('\n');
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool TfkvAddressPlan::PasteNeeds(const QString& text)
{
    const TPlanNeedLines lines = ReadPlanNeedLines(ToUtf8(text));
    if (lines.badLine != 0 || lines.needs.empty())
        return false;
    // Nothing typed is overwritten: the needs go into the current row if it
    // is blank, else into new rows below it.
    QTableWidget* table = ui->tbINeeds;
    // Without a current row, below the last.
    const int current = table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1;
    const auto blank = [table](int row) {
        return table->item(row, ncName)->text().trimmed().isEmpty()
               && table->item(row, ncSize)->text().trimmed().isEmpty();
    };
    const bool fillCurrent = current >= 0 && blank(current);
    int row = fillCurrent ? current : current + 1;
    FUpdating = true;
    for (std::size_t i = 0; i < lines.needs.size(); ++i, ++row) {
        if (i > 0 || !fillCurrent)
            AddNeedRow(row);
        table->item(row, ncName)->setText(ToQString(lines.needs[i].name));
        table->item(row, ncSize)->setText(ToQString(lines.needs[i].size));
    }
    FUpdating = false;
    edIParentChange();
    return true;
}

bool TfkvAddressPlan::NeedKeyPress(QKeyEvent* key)
{
    // A cell being edited has the keys itself; those it passes on, as the
    // Enter that ends the edit, are not the table's.
    QTableWidget* table = ui->tbINeeds;
    if (const QWidget* focus = QApplication::focusWidget(); focus && focus != table && table->isAncestorOf(focus))
        return false;
    if (key->matches(QKeySequence::Paste)) {
        const QString text = QGuiApplication::clipboard()->text();
        // Not a list of needs: the text of the one cell.
        if (!PasteNeeds(text))
            if (QTableWidgetItem* cell = table->currentItem())
                cell->setText(text.trimmed());
        return true;
    }
    if (key->matches(QKeySequence::Copy)) {
        CopySelectedNeeds();
        return true;
    }
    const bool onLastRow = table->currentRow() == table->rowCount() - 1;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
        if (key->key() == Qt::Key_Insert || (enter && onLastRow)) {
            const int at =
                key->key() == Qt::Key_Insert && table->currentRow() >= 0 ? table->currentRow() + 1 : table->rowCount();
            AddNeedRow(at);
            table->setCurrentCell(at, ncName);
            table->editItem(table->item(at, ncName));
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            RemoveSelectedNeedRows();
            return true;
        }
    }
    return false;
}

bool TfkvAddressPlan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tbINeeds && event->type() == QEvent::KeyPress) {
        bool taken = false;
        Guarded(ui->tbINeeds, [&] { taken = NeedKeyPress(static_cast<QKeyEvent*>(event)); });
        if (taken)
            return true;
    }
    // The table's own Ctrl+C and Ctrl+V would take only one cell.
    if (watched == ui->tbINeeds && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy)) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TfkvAddressPlan::SavePicture(const QString& path) const
{
    return ui->wgOMap->SavePicture(path);
}

void TfkvAddressPlan::btSavePictureClick()
{
    const QString path =
        ChoosePicturePath(this, Tr(kvaddressplan::rs_save_picture), Tr(kvaddressplan::rs_picture_types));
    if (path.isEmpty())
        return;
    if (!SavePicture(path))
        QMessageBox::warning(this, Tr(kvaddressplan::rs_save_picture),
            ToQString(WithArguments(kvaddressplan::rs_picture_not_written, {ToUtf8(path)})));
}
