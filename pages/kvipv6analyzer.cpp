#include "pages/kvipv6analyzer.h"

#include "core/kvlang.h"
#include "core/kvstruct.h"
#include "pagekit/captions.h"
#include "pagekit/guardedhandler.h"
#include "pagekit/textroom.h"
#include "pagekit/utf8text.h"
#include "pagekit/validitycolour.h"
#include "ui_kvipv6analyzer.h"

#include <initializer_list>
#include <string>
#include <string_view>

using namespace kavlo;

namespace {

// The integer reader answers -1 for text that is no number; read as unsigned
// it is as far out of range as 129.
constexpr bool IsPrefixLength(std::int32_t value)
{
    return static_cast<std::uint32_t>(value) < 129;
}

} // namespace

TfkvIPv6Analyzer::TfkvIPv6Analyzer(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv6Analyzer>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    MakeRoomForText(this);
    ShowStartOfOutputs(this);

    // The design is drawn for its own size; the sheet may give the page another.
    const std::initializer_list<QWidget*> stretching = {
        ui->edIP,
        ui->edMask,
        ui->edOBlockType,
        ui->edONetworkStart,
        ui->edONetworkEnd,
    };
    for (QWidget* control : stretching)
        FAnchors.Add(control, TAnchors::StretchesRight);
    FAnchors.Add(ui->RadioGroup1, TAnchors::StretchesRight | TAnchors::FollowsBottom);

    ui->RadioGroup1Items->setId(ui->rbExpanded, ntExpanded);
    ui->RadioGroup1Items->setId(ui->rbAlternative, ntAlternative);
    ui->RadioGroup1Items->setId(ui->rbCompressed, ntCompressed);

    for (QLineEdit* input : {ui->edIP, ui->edMask})
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIPChange(input); }); });
    connect(ui->RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Guarded(ui->RadioGroup1, [&] { edIPChange(ui->RadioGroup1); });
    });

    ui->edIP->setText(QStringLiteral("::1"));
    ui->edMask->setText(QStringLiteral("128"));
}

TfkvIPv6Analyzer::~TfkvIPv6Analyzer() = default;

void TfkvIPv6Analyzer::edIPChange(QObject* Sender)
{
    const std::string address = ToUtf8(ui->edIP->text());
    const std::string mask = ToUtf8(ui->edMask->text());
    const bool addressValid = IsIPv6Text(address);
    const bool maskValid = IsPrefixLength(TextToIntDef(mask, -1));

    if (Sender == ui->edIP)
        SetValidityColour(ui->edIP, addressValid);
    else if (Sender == ui->edMask)
        SetValidityColour(ui->edMask, maskValid);

    // Results only from inputs that both hold valid text now, whichever control
    // raised the event: the colour above judges the edited input alone.
    if (!addressValid || !maskValid) {
        const QString invalid = ToQString(Text(kvlang::rs_invalid_input));
        ui->edOBlockType->clear();
        ui->edONetworkStart->setText(invalid);
        ui->edONetworkEnd->setText(invalid);
        return;
    }
    const TIPv6Address value = TextToIPv6(address);
    const auto prefixLength = static_cast<std::uint8_t>(TextToIntDef(mask, 0));
    ui->edOBlockType->setText(ToQString(IPv6BlockTypeName(IPv6BlockType(value, prefixLength))));
    ui->edONetworkStart->setText(FormatIPv6(IPv6NetworkStart(value, prefixLength)));
    ui->edONetworkEnd->setText(FormatIPv6(IPv6NetworkEnd(value, prefixLength)));
}

QString TfkvIPv6Analyzer::FormatIPv6(const TIPv6Address& address) const
{
    switch (ui->RadioGroup1Items->checkedId()) {
    case ntExpanded:
        return ToQString(IPv6ToExpandedText(address));
    case ntAlternative:
        return ToQString(IPv6ToAlternativeText(address));
    case ntCompressed:
        return ToQString(IPv6ToCompressedText(address));
    default:
        return {};
    }
}

void TfkvIPv6Analyzer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FAnchors.Follow();
}
