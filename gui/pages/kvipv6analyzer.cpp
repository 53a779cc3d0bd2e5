#include "gui/pages/kvipv6analyzer.h"

#include "core/analysis/ipv6analysis.h"
#include "core/analysis/ipv6analysisrows.h"
#include "core/i18n/kvlang.h"
#include "core/net/kvstruct.h"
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
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvipv6analyzer.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>

using namespace kavlo;

namespace {

// What Copy results writes: the inputs and outputs in the page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edIP", "lbIIP"},
    {"edMask", "lbIMask"},
    // The block, then the range.
    kNextRow,
    kNextRow,
    kNextRow,
    // The counts, the reverse zones and what the address carries.
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    {"RadioGroup1", "RadioGroup1"},
};

// The outputs after the block, in the order of the analysis' rows.
constexpr QLineEdit* Ui::TfkvIPv6Analyzer::*kOutputs[] = {
    &Ui::TfkvIPv6Analyzer::edONetworkStart,
    &Ui::TfkvIPv6Analyzer::edONetworkEnd,
    &Ui::TfkvIPv6Analyzer::edOAddresses,
    &Ui::TfkvIPv6Analyzer::edOSubnets64,
};

// The rows the lists of lines show: the reverse zones, then what the
// address carries, after the fields above.
constexpr std::size_t kZoneRow = 1 + std::size(kOutputs);
constexpr std::size_t kEmbeddedRow = kZoneRow + 1;

} // namespace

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
    // 2^128 addresses in a /0.
    KeepRoomForResults({ui->edOAddresses, ui->edOSubnets64}, QStringLiteral("340282366920938463463374607431768211456"));
    FitToText(ui->edMask, QStringLiteral("0000"));
    // A /128's name is 72 characters and a /125 has eight; a Teredo
    // address's parts fill a line.
    for (QPlainTextEdit* lines : {ui->edOReverseZone, ui->edOEmbedded}) {
        lines->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        ShowLines(lines, 2);
    }
    ShowStartOfOutputs(this);

    ui->RadioGroup1Items->setId(ui->rbExpanded, ntExpanded);
    ui->RadioGroup1Items->setId(ui->rbAlternative, ntAlternative);
    ui->RadioGroup1Items->setId(ui->rbCompressed, ntCompressed);
    ui->RadioGroup1Items->setId(ui->rbRfc5952, ntRfc5952);

    for (QLineEdit* input : {ui->edIP, ui->edMask})
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIPChange(input); }); });
    connect(ui->RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Guarded(ui->RadioGroup1, [&] { edIPChange(ui->RadioGroup1); });
    });

    ui->edIP->setText(QStringLiteral("::1"));
    ui->edMask->setText(QStringLiteral("128"));

    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
    OnPaste(ui->edIP, [this](const QString& text) { return PasteIPv6WithPrefix(text, ui->edIP, ui->edMask); });
    JumpToPrefixAfterAddress(
        ui->edIP, ui->edMask, [](const QString& text) { return ReadIPv6(ToUtf8(text)).has_value(); });
}

TfkvIPv6Analyzer::~TfkvIPv6Analyzer() = default;

void TfkvIPv6Analyzer::edIPChange(QObject* Sender)
{
    const std::string addressText = ToUtf8(ui->edIP->text());
    const std::string lengthText = ToUtf8(ui->edMask->text());
    const std::optional<TIPv6Address> address = ReadIPv6(addressText);
    const std::optional<std::uint8_t> prefixLength = ReadIPv6PrefixLength(lengthText);

    // The reasons are worked out only for the text that is refused.
    SetSenderValidityColour(
        Sender, {{ui->edIP, address.has_value(), address ? kavlo::TInputError{} : kavlo::IPv6AddressError(addressText)},
                    {ui->edMask, prefixLength.has_value(),
                        prefixLength ? kavlo::TInputError{} : kavlo::PrefixLengthError(lengthText, 128)}});

    // Results only from inputs that both hold valid text now, whichever control
    // raised the event: the colour above judges the edited input alone.
    const bool complete = address && prefixLength;
    FRows = IPv6AnalysisRows(complete ? std::optional(AnalyzeIPv6(*address, *prefixLength)) : std::nullopt,
        ui->RadioGroup1Items->checkedId());
    ui->edOBlockType->setText(ToQString(FRows.front().text));
    ShowRows(*ui, kOutputs, std::span(FRows).subspan(1));
    // One name, and one scheme, a line; the invalid-input text as it is.
    QString zones = ToQString(FRows[kZoneRow].text);
    QString embedded = ToQString(FRows[kEmbeddedRow].text);
    if (complete) {
        zones.replace(QLatin1Char(' '), QLatin1Char('\n'));
        embedded.replace(QStringLiteral("; "), QStringLiteral("\n"));
    }
    ui->edOReverseZone->setPlainText(zones);
    ui->edOEmbedded->setPlainText(embedded);
}

void TfkvIPv6Analyzer::ShowNetwork(const QString& address, int prefixLength)
{
    ui->edIP->setText(address);
    ui->edMask->setText(QString::number(prefixLength));
}
