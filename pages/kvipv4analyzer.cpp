#include "pages/kvipv4analyzer.h"

#include "core/kvlang.h"
#include "core/kvstruct.h"
#include "pagekit/calculatoricon.h"
#include "pagekit/captions.h"
#include "pagekit/guardedhandler.h"
#include "pagekit/textroom.h"
#include "pagekit/utf8text.h"
#include "pagekit/validitycolour.h"
#include "ui_kvipv4analyzer.h"

#include <QAction>
#include <QScopedValueRollback>

#include <string>
#include <string_view>

using namespace kavlo;

namespace {

// The integer reader answers -1 for text that is no number; read as unsigned
// it is as far out of range as 33.
constexpr bool IsPrefixLength(std::int32_t value)
{
    return static_cast<std::uint32_t>(value) < 33;
}

} // namespace

TfkvIPv4Analyzer::TfkvIPv4Analyzer(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4Analyzer>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    MakeRoomForText(this);
    ShowStartOfOutputs(this);

    // The design is drawn for its own size; the sheet may give the page another.
    const std::initializer_list<QWidget*> stretching = {
        ui->edIP,
        ui->edMask,
        ui->edOIP,
        ui->edOMask,
        ui->edONetwork,
        ui->edOBroadcast,
        ui->edOHosts,
        ui->edOHostMin,
        ui->edOHostMax,
        ui->edOPrivate,
    };
    for (QWidget* control : stretching)
        FAnchors.Add(control, TAnchors::StretchesRight);
    for (QWidget* control : {ui->edCIDR, ui->edOSubnets})
        FAnchors.Add(control, TAnchors::FollowsRight);
    FAnchors.Add(ui->RadioGroup1, TAnchors::StretchesRight | TAnchors::FollowsBottom);

    ui->RadioGroup1Items->setId(ui->rbIP, ntIP);
    ui->RadioGroup1Items->setId(ui->rbDEC, ntDEC);
    ui->RadioGroup1Items->setId(ui->rbHEX, ntHEX);
    ui->RadioGroup1Items->setId(ui->rbBIN, ntBIN);

    QAction* hostsButton = ui->edOHosts->addAction(CalculatorIcon(), QLineEdit::TrailingPosition);
    QAction* subnetsButton = ui->edOSubnets->addAction(hostsButton->icon(), QLineEdit::TrailingPosition);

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
}

TfkvIPv4Analyzer::~TfkvIPv4Analyzer() = default;

void TfkvIPv4Analyzer::edIPChange(QObject* Sender)
{
    bool valid = true;
    if (Sender == ui->edIP) {
        valid = IsIPv4Text(ToUtf8(ui->edIP->text()));
    } else if (Sender == ui->edMask) {
        const std::string mask = ToUtf8(ui->edMask->text());
        valid = IsIPv4MaskText(mask);
        if (!FUpdating) {
            QScopedValueRollback updating(FUpdating, true);
            const int prefixLength = valid ? MaskToPrefix(TextToIPv4(mask)) : 0;
            ui->edCIDR->setText(QString::number(prefixLength));
        }
    } else if (Sender == ui->edCIDR) {
        const std::int32_t prefixLength = TextToIntDef(ToUtf8(ui->edCIDR->text()), -1);
        valid = IsPrefixLength(prefixLength);
        if (!FUpdating) {
            QScopedValueRollback updating(FUpdating, true);
            const auto mask = PrefixToMask(valid ? static_cast<std::uint8_t>(prefixLength) : 0);
            ui->edMask->setText(ToQString(IPv4ToText(mask)));
        }
    }

    if (auto* edit = qobject_cast<QLineEdit*>(Sender))
        SetValidityColour(edit, valid);

    // Results only from inputs that all hold valid text now, whichever control
    // raised the event: the colour above judges the edited input alone.
    if (InputsValid())
        WriteResults();
    else
        WriteInvalid();
}

void TfkvIPv4Analyzer::edOSubnetsButtonClick(QWidget* Sender)
{
    emit OnShowSubnets(Sender);
}

bool TfkvIPv4Analyzer::InputsValid() const
{
    return IsIPv4Text(ToUtf8(ui->edIP->text())) && IsIPv4MaskText(ToUtf8(ui->edMask->text()))
           && IsPrefixLength(TextToIntDef(ToUtf8(ui->edCIDR->text()), -1));
}

void TfkvIPv4Analyzer::WriteResults()
{
    const int notation = ui->RadioGroup1Items->checkedId();
    const TIPv4Address address = TextToIPv4(ToUtf8(ui->edIP->text()));
    const TIPv4Address mask = TextToIPv4(ToUtf8(ui->edMask->text()));
    const auto format = [notation](TIPv4Address value) { return ToQString(FormatIPv4(value, notation)); };

    ui->edOIP->setText(format(address));
    ui->edOMask->setText(format(mask));
    ui->edONetwork->setText(format(NetworkAddress(address, mask)));
    ui->edOBroadcast->setText(format(BroadcastAddress(address, mask)));

    const std::int64_t hosts = HostCount(mask);
    if (hosts == kHostCountPointToPoint || hosts == kHostCountSingleHost) {
        const Message& message = hosts == kHostCountPointToPoint ? kvlang::rs_point_to_point : kvlang::rs_single_host;
        ui->edOHosts->setText(ToQString(Text(message)));
        ui->edOHostMin->setText(QStringLiteral("-"));
        ui->edOHostMax->setText(QStringLiteral("-"));
    } else {
        ui->edOHosts->setText(ToQString(FormatIPv4Count(hosts, notation)));
        ui->edOHostMin->setText(format(FirstHostAddress(address, mask)));
        ui->edOHostMax->setText(format(LastHostAddress(address, mask)));
    }
    ui->edOSubnets->setText(ToQString(FormatIPv4Count(SubnetCount(mask), notation)));

    QString resultLine = ToQString(IPv4BlockTypeName(IPv4BlockType(address, mask)));
    if (!resultLine.isEmpty())
        resultLine += QStringLiteral(" / ");
    resultLine += ToQString(Text(kvlang::rs_class));
    resultLine += QChar::fromLatin1(AddressClass(address));
    ui->edOPrivate->setText(resultLine);
}

void TfkvIPv4Analyzer::WriteInvalid()
{
    const QString invalid = ToQString(Text(kvlang::rs_invalid_input));
    for (QLineEdit* output : {ui->edOIP, ui->edOMask, ui->edONetwork, ui->edOBroadcast, ui->edOHosts, ui->edOSubnets,
             ui->edOHostMin, ui->edOHostMax})
        output->setText(invalid);
    ui->edOPrivate->clear();
}

void TfkvIPv4Analyzer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FAnchors.Follow();
}
