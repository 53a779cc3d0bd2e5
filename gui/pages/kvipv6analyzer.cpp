#include "gui/pages/kvipv6analyzer.h"

#include "core/analysis/ipv6analysis.h"
#include "core/analysis/ipv6analysisrows.h"
#include "core/i18n/kvlang.h"
#include "core/net/kvstruct.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/editclipboard.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/pasteforms.h"
#include "gui/kit/roomestimate.h"
#include "gui/kit/rowfields.h"
#include "gui/kit/textroom.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvipv6analyzer.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

using namespace kavlo;

namespace {

// The parts of the design that grow with the font: the captions before the
// fields, and the row of notations at the bottom.
constexpr QSize kDesignSize{429, 378};
constexpr int kLabelWidth = 96;
constexpr TDesignCaption kLabels[] = {
    {"tfkvipv6analyzer.lbiip.caption", "&IP address"},
    {"tfkvipv6analyzer.lbimask.caption", "&Mask"},
    {"tfkvipv6analyzer.edoprivate1.caption", "Result", true},
    {"tfkvipv6analyzer.lbonetworkstart.caption", "Network &start"},
    {"tfkvipv6analyzer.lbonetworkend.caption", "Network &end"},
};
constexpr TDesignCaption kNotationTitle{"tfkvipv6analyzer.radiogroup1.caption", "Output format"};
constexpr TDesignCaption kNotationItems[] = {
    {"tfkvipv6analyzer.rbexpanded.caption", "E&xpanded"},
    {"tfkvipv6analyzer.rbalternative.caption", "&Alternative"},
    {"tfkvipv6analyzer.rbcompressed.caption", "&Compressed"},
};
constexpr QRect kNotations{6, 331, 415, 40};
constexpr QMargins kNotationsMargins{8, 0, 8, 0};
// The design's margin before its first control, across and down.
constexpr QSize kMargins{6, 8};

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

QSize TfkvIPv6Analyzer::NeededRoom()
{
    // As the page grows its design: what lies right of a grown caption moves
    // by as much, and the margin before the first control is kept after the
    // last.
    const QSize notations = RadioRowRoom(kNotationTitle, kNotationItems, kNotationsMargins);
    const int extraWidth = std::max(ExtraLabelWidth(kLabelWidth, kLabels), notations.width() - kNotations.width());
    const QSize needed(kNotations.right() + 1 + std::max(0, extraWidth) + kMargins.width(),
        kNotations.top() + std::max(kNotations.height(), notations.height()) + kMargins.height());
    return kDesignSize.expandedTo(needed);
}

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

    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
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
    const bool complete = address && prefixLength;
    FRows = IPv6AnalysisRows(complete ? std::optional(AnalyzeIPv6(*address, *prefixLength)) : std::nullopt,
        ui->RadioGroup1Items->checkedId());
    ui->edOBlockType->setText(ToQString(FRows.front().text));
    ShowRows(*ui, kOutputs, std::span(FRows).subspan(1));
}

void TfkvIPv6Analyzer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FAnchors.Follow();
}
