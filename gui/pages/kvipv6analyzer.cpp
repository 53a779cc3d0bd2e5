#include "gui/pages/kvipv6analyzer.h"

#include "core/analysis/ipv6analysis.h"
#include "core/i18n/kvlang.h"
#include "core/net/kvstruct.h"
#include "gui/kit/captions.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/editclipboard.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/pasteforms.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvipv6analyzer.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

using namespace kavlo;

TfkvIPv6Analyzer::TfkvIPv6Analyzer(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv6Analyzer>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    // Six groups of four hexadecimal digits, in the widest digit, and an
    // IPv4 address: the alternative notation is the longest.
    KeepRoomForResults(
        {ui->edONetworkStart, ui->edONetworkEnd}, QStringLiteral("DDDD:DDDD:DDDD:DDDD:DDDD:DDDD:255.255.255.255"));
    FitToText(ui->edMask, QStringLiteral("0000"));
    ShowStartOfOutputs(this);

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

    InstallPageClipboard(this);
    OnPaste(ui->edIP, [this](const QString& text) { return PasteIPv6WithPrefix(text, ui->edIP, ui->edMask); });
}

TfkvIPv6Analyzer::~TfkvIPv6Analyzer() = default;

void TfkvIPv6Analyzer::edIPChange(QObject* Sender)
{
    const std::optional<TIPv6Address> address = ReadIPv6(ToUtf8(ui->edIP->text()));
    const std::optional<std::uint8_t> prefixLength = ReadIPv6PrefixLength(ToUtf8(ui->edMask->text()));

    SetSenderValidityColour(Sender, {{ui->edIP, address.has_value()}, {ui->edMask, prefixLength.has_value()}});

    // Results only from inputs that both hold valid text now, whichever control
    // raised the event: the colour above judges the edited input alone.
    if (!address || !prefixLength) {
        const QString invalid = ToQString(Text(kvlang::rs_invalid_input));
        ui->edOBlockType->clear();
        ui->edONetworkStart->setText(invalid);
        ui->edONetworkEnd->setText(invalid);
        return;
    }
    const TIPv6Analysis analysis = AnalyzeIPv6(*address, *prefixLength);
    ui->edOBlockType->setText(ToQString(IPv6BlockTypeName(analysis.blockType)));
    ui->edONetworkStart->setText(FormatIPv6(analysis.first));
    ui->edONetworkEnd->setText(FormatIPv6(analysis.last));
}

QString TfkvIPv6Analyzer::FormatIPv6(const TIPv6Address& address) const
{
    return ToQString(kavlo::FormatIPv6(address, ui->RadioGroup1Items->checkedId()));
}
