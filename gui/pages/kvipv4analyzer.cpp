#include "gui/pages/kvipv4analyzer.h"

#include "core/analysis/ipv4analysis.h"
#include "core/analysis/ipv4analysisrows.h"
#include "core/i18n/kvlang.h"
#include "core/net/kvstruct.h"
#include "gui/kit/calculatoricon.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/editclipboard.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/pasteforms.h"
#include "gui/kit/prefixjump.h"
#include "gui/kit/rowfields.h"
#include "gui/kit/sidebutton.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvipv4analyzer.h"

#include <QAction>
#include <QScopedValueRollback>

#include <optional>

using namespace kavlo;

namespace {

// What Copy results writes: the inputs and outputs in the page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edIP", "lbIIP"},
    {"edMask", "lbIMask"},
    {.control = "edCIDR", .joiner = " / "},
    // The block and class, then the outputs, the subnet count beside the hosts.
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    {.joiner = " / "},
    kNextRow,
    kNextRow,
    // The CIDR form, wildcard mask, address count and reverse zones.
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    {"RadioGroup1", "RadioGroup1"},
};

// The outputs after the block line, in the order of the analysis' rows.
constexpr QLineEdit* Ui::TfkvIPv4Analyzer::*kOutputs[] = {
    &Ui::TfkvIPv4Analyzer::edOIP,
    &Ui::TfkvIPv4Analyzer::edOMask,
    &Ui::TfkvIPv4Analyzer::edONetwork,
    &Ui::TfkvIPv4Analyzer::edOBroadcast,
    &Ui::TfkvIPv4Analyzer::edOHosts,
    &Ui::TfkvIPv4Analyzer::edOSubnets,
    &Ui::TfkvIPv4Analyzer::edOHostMin,
    &Ui::TfkvIPv4Analyzer::edOHostMax,
    &Ui::TfkvIPv4Analyzer::edOCIDR,
    &Ui::TfkvIPv4Analyzer::edOWildcard,
    &Ui::TfkvIPv4Analyzer::edOAddresses,
    &Ui::TfkvIPv4Analyzer::edOReverseZone,
};

} // namespace

TfkvIPv4Analyzer::TfkvIPv4Analyzer(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4Analyzer>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    ShowStartOfOutputs(this);
    FitToText(ui->edCIDR, QStringLiteral("000"));

    ui->RadioGroup1Items->setId(ui->rbIP, ntIP);
    ui->RadioGroup1Items->setId(ui->rbDEC, ntDEC);
    ui->RadioGroup1Items->setId(ui->rbHEX, ntHEX);
    ui->RadioGroup1Items->setId(ui->rbBIN, ntBIN);

    QAction* hostsButton = ui->acOHostsButton;
    QAction* subnetsButton = ui->acOSubnetsButton;
    const QIcon calculator = CalculatorIcon();
    AddSideButton(ui->edOHosts, hostsButton, calculator);
    AddSideButton(ui->edOSubnets, subnetsButton, calculator);
    // After the side buttons, whose room the fields' size hints then hold.
    // Binary is the widest notation: 32 digits in groups of eight, between
    // dots for an address and blanks for a count.
    KeepRoomForResults({ui->edOIP, ui->edOMask, ui->edONetwork, ui->edOBroadcast, ui->edOHostMin, ui->edOHostMax},
        QStringLiteral("00000000.00000000.00000000.00000000"));
    KeepRoomForResults({ui->edOHosts, ui->edOSubnets}, QStringLiteral("00000000 00000000 00000000 00000000"));
    // The column beside them shows dotted and decimal forms only, the
    // longest a host's reverse zone or the first of a /17's 128.
    KeepRoomForResults({ui->edOCIDR, ui->edOWildcard, ui->edOAddresses, ui->edOReverseZone},
        QStringLiteral("255.255.255.255.in-addr.arpa"));
    KeepRoomFor(ui->edOReverseZone, {QStringLiteral("128.255.255.in-addr.arpa (+127)")});
    KeepRoomFor(ui->edOHosts, {ToQString(Text(kvlang::rs_point_to_point)), ToQString(Text(kvlang::rs_single_host))});

    for (QLineEdit* input : {ui->edIP, ui->edMask, ui->edCIDR})
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIPChange(input); }); });
    connect(ui->RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Guarded(ui->RadioGroup1, [&] { edIPChange(ui->RadioGroup1); });
    });
    connect(hostsButton, &QAction::triggered, this,
        [this] { Guarded(ui->edOHosts, [&] { edOSubnetsButtonClick(ui->edOHosts); }); });
    connect(subnetsButton, &QAction::triggered, this,
        [this] { Guarded(ui->edOSubnets, [&] { edOSubnetsButtonClick(ui->edOSubnets); }); });

    ui->edIP->setText(QStringLiteral("0.0.0.0"));
    ui->edMask->setText(QStringLiteral("0.0.0.0"));
    edIPChange(nullptr);

    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
    OnPaste(
        ui->edIP, [this](const QString& text) { return PasteIPv4WithMask(text, ui->edIP, ui->edMask, ui->edCIDR); });
    JumpToPrefixAfterAddress(
        ui->edIP, ui->edCIDR, [](const QString& text) { return ReadIPv4(ToUtf8(text)).has_value(); });
}

TfkvIPv4Analyzer::~TfkvIPv4Analyzer() = default;

void TfkvIPv4Analyzer::edIPChange(QObject* Sender)
{
    // Each input is read once; an input the handler writes is known from what it wrote.
    const std::string addressText = ToUtf8(ui->edIP->text());
    const std::string maskText = ToUtf8(ui->edMask->text());
    const std::string lengthText = ToUtf8(ui->edCIDR->text());
    const std::optional<TIPv4Address> address = ReadIPv4(addressText);
    std::optional<TIPv4Address> mask = ReadIPv4Mask(maskText);
    std::optional<std::uint8_t> prefixLength = ReadPrefixLength(lengthText);

    // Why the edited input is refused, worked out only when it is.
    TInputError refusal;
    if (Sender == ui->edIP) {
        if (!address)
            refusal = IPv4AddressError(addressText);
    } else if (Sender == ui->edMask) {
        if (!mask)
            refusal = IPv4MaskError(maskText);
        if (!FUpdating) {
            QScopedValueRollback updating(FUpdating, true);
            prefixLength = mask ? MaskToPrefix(*mask) : 0;
            ui->edCIDR->setText(QString::number(*prefixLength));
        }
    } else if (Sender == ui->edCIDR) {
        if (!prefixLength)
            refusal = PrefixLengthError(lengthText, 32);
        if (!FUpdating) {
            QScopedValueRollback updating(FUpdating, true);
            mask = PrefixToMask(prefixLength.value_or(0));
            ui->edMask->setText(ToQString(IPv4ToText(*mask)));
        }
    }

    // A text no reader explains (a number in a form the lenient reader
    // refuses after all) is still refused, in general words.
    if (auto* edit = qobject_cast<QLineEdit*>(Sender)) {
        const bool valid = Sender == ui->edIP     ? address.has_value()
                           : Sender == ui->edMask ? mask.has_value()
                           : Sender == ui->edCIDR ? prefixLength.has_value()
                                                  : true;
        if (valid)
            SetValidityColour(edit, true);
        else
            SetValidityColour(edit, refusal.IsError() ? refusal : InputError(TInputReason::NotValid));
    }

    // Results only from inputs that all hold valid text now, whichever control
    // raised the event: the colour above judges the edited input alone.
    const bool complete = address && mask && prefixLength;
    FRows = IPv4AnalysisRows(
        complete ? std::optional(AnalyzeIPv4(*address, *mask)) : std::nullopt, ui->RadioGroup1Items->checkedId());
    ui->edOPrivate->setText(ToQString(FRows.front().text));
    ShowRows(*ui, kOutputs, std::span(FRows).subspan(1));
}

std::optional<TIPv4Analysis> TfkvIPv4Analyzer::Analysis() const
{
    const std::optional<TIPv4Address> address = ReadIPv4(ToUtf8(ui->edIP->text()));
    const std::optional<TIPv4Address> mask = ReadIPv4Mask(ToUtf8(ui->edMask->text()));
    if (!address || !mask || !ReadPrefixLength(ToUtf8(ui->edCIDR->text())))
        return std::nullopt;
    return AnalyzeIPv4(*address, *mask);
}

bool TfkvIPv4Analyzer::IsSubnetCount(const QWidget* Sender) const
{
    return Sender == ui->edOSubnets;
}

void TfkvIPv4Analyzer::edOSubnetsButtonClick(QWidget* Sender)
{
    emit OnShowSubnets(Sender);
}
