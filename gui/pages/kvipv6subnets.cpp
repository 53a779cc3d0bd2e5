#include "gui/pages/kvipv6subnets.h"

#include "core/analysis/ipv6subnetlist.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv6address.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/reportlist.h"
#include "gui/kit/scrollacross.h"
#include "gui/kit/updatebracket.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvipv6subnets.h"

#include <QHeaderView>
#include <QTreeWidgetItem>

#include <optional>

using namespace kavlo;

namespace {

enum TSubnetColumn { scSubnet, scLast };

// Where a listed subnet keeps its network for the analyzer; the row saying
// how many more follow has none.
constexpr int kAddressRole = Qt::UserRole;
constexpr int kLengthRole = Qt::UserRole + 1;

// What Copy results writes: the inputs, the count, then the list as a table.
constexpr TCopiedLine kCopied[] = {
    {"edIPrefix", "lbIPrefix"},
    {"edILength", "lbILength"},
    {"edOCount", "lbOCount"},
    {"lvOSubnets"},
};

} // namespace

TfkvIPv6Subnets::TfkvIPv6Subnets(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv6Subnets>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    // 2^128 subnets of a /0 split into /128s.
    KeepRoomForResults({ui->edOCount}, QStringLiteral("340282366920938463463374607431768211456"));
    FitToText(ui->edILength, QStringLiteral("0000"));

    QTreeWidget* list = ui->lvOSubnets;
    UseListFont(list);
    KeepSelectionVisible(list);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Two columns of full addresses are wider than the window: they scroll.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    LetScrollAcross(list);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    for (QLineEdit* input : {ui->edIPrefix, ui->edILength})
        connect(
            input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIPrefixChange(input); }); });
    // Double-click and Enter alike, as the IPv4 analyzer hands a network over.
    connect(list, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem* item) { Guarded(ui->lvOSubnets, [&] { lvOSubnetsActivate(item); }); });

    ui->edIPrefix->setText(QStringLiteral("2001:db8::/48"));
    ui->edILength->setText(QStringLiteral("64"));

    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, {}); });
}

TfkvIPv6Subnets::~TfkvIPv6Subnets() = default;

void TfkvIPv6Subnets::edIPrefixChange(QObject* Sender)
{
    const TPrefixRead<TIPv6Prefix> prefix = ReadIPv6Prefix(ToUtf8(ui->edIPrefix->text()));
    const std::optional<std::uint8_t> length = ReadIPv6PrefixLength(ToUtf8(ui->edILength->text()));
    SetSenderValidityColour(Sender, {{ui->edIPrefix, static_cast<bool>(prefix)}, {ui->edILength, length.has_value()}});

    const std::optional<TIPv6SubnetList> subnets =
        prefix && length ? ListIPv6Subnets(prefix.value, *length) : std::nullopt;
    const TUpdateBracket bracket(ui->lvOSubnets);
    ui->lvOSubnets->clear();
    // A length shorter than the prefix's is no split of it.
    ui->edOCount->setText(subnets ? ToQString(subnets->count) : ToQString(Text(kvlang::rs_invalid_input)));
    if (!subnets)
        return;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(subnets->listed.size()) + 1);
    for (const TIPv6Prefix& subnet : subnets->listed) {
        auto* row = new QTreeWidgetItem(QStringList{
            ToQString(IPv6PrefixToText(subnet).View()), ToQString(IPv6ToRfc5952Text(LastAddressOf(subnet)).View())});
        row->setData(scSubnet, kAddressRole, ToQString(IPv6ToRfc5952Text(subnet.address).View()));
        row->setData(scSubnet, kLengthRole, subnet.length);
        rows.append(row);
    }
    if (!subnets->notListed.empty())
        rows.append(new QTreeWidgetItem(QStringList{ToQString(kvlang::MoreNotListed(subnets->notListed)), QString()}));
    ui->lvOSubnets->addTopLevelItems(rows);
}

void TfkvIPv6Subnets::lvOSubnetsActivate(QTreeWidgetItem* Item)
{
    if (!Item || !Item->data(scSubnet, kLengthRole).isValid())
        return;
    emit OnAnalyzeSubnet(Item->data(scSubnet, kAddressRole).toString(), Item->data(scSubnet, kLengthRole).toInt());
}
