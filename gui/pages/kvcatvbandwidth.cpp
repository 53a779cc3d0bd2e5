#include "gui/pages/kvcatvbandwidth.h"

#include "core/catv/channelanalysis.h"
#include "core/i18n/kvlang.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/validitycolour.h"
#include "gui/pages/channelratetext.h"
#include "ui_kvcatvbandwidth.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace {

using kavlo::TChannelRates;

// Writes one value of the channel, or the invalid-input text when there is no channel.
void Show(const TRegionalNumbers& numbers, QLineEdit* output, const std::optional<TChannelRates>& channel,
    double TChannelRates::*rate)
{
    output->setText(ChannelRateText(numbers, channel, rate));
}

// What Copy results writes: the inputs and outputs in the page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edChannelWidth", "Label1", nullptr, "Label8"},
    {"edConstellation", "Label5"},
    {"edSymbolRate", "Label6", nullptr, "Label9"},
    {"edDataRate", "Label7", nullptr, "Label4"},
    {"edInfoRate", "Label2", nullptr, "Label3"},
};

} // namespace

TfkvCATVBandwidth::TfkvCATVBandwidth(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVBandwidth>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    KeepRoomForNumbers(this);
    ShowStartOfOutputs(this);

    for (QLineEdit* input : {ui->edChannelWidth, ui->edInfoRate})
        connect(input, &QLineEdit::textChanged, this,
            [this, input] { Guarded(input, [&] { edChannelWidthChange(input); }); });
    connect(ui->edConstellation, &QComboBox::currentIndexChanged, this,
        [this] { Guarded(ui->edConstellation, [&] { edChannelWidthChange(ui->edConstellation); }); });
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, {}); });
}

TfkvCATVBandwidth::~TfkvCATVBandwidth() = default;

void TfkvCATVBandwidth::edChannelWidthChange(QObject* Sender)
{
    if (FUpdating)
        return;
    const QScopedValueRollback updating(FUpdating, true);

    const TRegionalNumbers numbers;
    const int constellation = ui->edConstellation->currentIndex();

    if (Sender == ui->edInfoRate) {
        const std::optional<TChannelRates> channel =
            kavlo::AnalyzeChannel(kavlo::rdFromInfoRate, numbers.Number(ui->edInfoRate), constellation);
        SetValidityColour(ui->edInfoRate, channel.has_value());
        Show(numbers, ui->edChannelWidth, channel, &TChannelRates::channelWidth);
        Show(numbers, ui->edSymbolRate, channel, &TChannelRates::symbolRate);
        Show(numbers, ui->edDataRate, channel, &TChannelRates::dataRate);
        return;
    }

    // The width, a constellation change, or no sender: compute from the
    // width as displayed, and only when it is a number.
    const std::optional<TChannelRates> channel =
        kavlo::AnalyzeChannel(kavlo::rdFromChannelWidth, numbers.Number(ui->edChannelWidth), constellation);
    if (Sender == ui->edChannelWidth)
        SetValidityColour(ui->edChannelWidth, channel.has_value());
    Show(numbers, ui->edSymbolRate, channel, &TChannelRates::symbolRate);
    Show(numbers, ui->edDataRate, channel, &TChannelRates::dataRate);
    Show(numbers, ui->edInfoRate, channel, &TChannelRates::infoRate);
}
