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
#include "gui/kit/rowfields.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvipv6analyzer.h"

#include <algorithm>
#include <initializer_list>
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
    {"RadioGroup1", "RadioGroup1"},
};

// The outputs after the block, in the order of the analysis' rows.
constexpr QLineEdit* Ui::TfkvIPv6Analyzer::*kOutputs[] = {
    &Ui::TfkvIPv6Analyzer::edONetworkStart,
    &Ui::TfkvIPv6Analyzer::edONetworkEnd,
};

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

    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
    OnPaste(ui->edIP, [this](const QString& text) { return PasteIPv6WithPrefix(text, ui->edIP, ui->edMask); });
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
}
