#include "pages/kvcatvbandwidth.h"

#include "app/captions.h"
#include "app/guardedhandler.h"
#include "app/kvlang.h"
#include "catv/levels/channelrates.h"
#include "catv/levels/constellations.h"
#include "catv/levels/numbertext.h"
#include "pages/utf8text.h"
#include "pages/validitycolour.h"
#include "ui_kvcatvbandwidth.h"

#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using kavlo::TChannelRates;

// Reads and writes the page's numbers with the separators of the user's
// regional settings, taken once per event.
class TNumberTexts {
public:
    TNumberTexts()
        : decimal(ToUtf8(QLocale().decimalPoint()))
        , thousands(ToUtf8(QLocale().groupSeparator()))
        , separators{decimal, thousands}
    {
    }
    // The separators view the two strings.
    TNumberTexts(const TNumberTexts&) = delete;
    TNumberTexts& operator=(const TNumberTexts&) = delete;

    // The number a field shows; empty when its text is not a finite number.
    // The fallback is NaN because no text denotes it, so -1 stays a number.
    std::optional<double> Read(const QLineEdit* input) const
    {
        const std::optional<double> value =
            kavlo::TextToFloatDef(ToUtf8(input->text()), std::numeric_limits<double>::quiet_NaN(), separators);
        if (!value || std::isnan(*value))
            return std::nullopt;
        return value;
    }

    // Writes one value of the channel, or the invalid-input text when there
    // is no channel.
    void Show(QLineEdit* output, const std::optional<TChannelRates>& channel, double TChannelRates::*rate) const
    {
        if (channel) {
            output->setText(ToQString(kavlo::FormatValue((*channel).*rate, separators)));
        } else {
            output->setText(ToQString(kavlo::Text(kvlang::rs_invalid_input)));
        }
    }

private:
    std::string decimal;
    std::string thousands;
    kavlo::TNumberSeparators separators;
};

} // namespace

TfkvCATVBandwidth::TfkvCATVBandwidth(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVBandwidth>())
{
    ui->setupUi(this);
    TranslateCaptions(this);

    for (QLineEdit* input : {ui->edChannelWidth, ui->edInfoRate})
        connect(input, &QLineEdit::textChanged, this,
            [this, input] { Guarded(input, [&] { edChannelWidthChange(input); }); });
    connect(ui->edConstellation, &QComboBox::currentIndexChanged, this,
        [this] { Guarded(ui->edConstellation, [&] { edChannelWidthChange(ui->edConstellation); }); });
}

TfkvCATVBandwidth::~TfkvCATVBandwidth() = default;

void TfkvCATVBandwidth::edChannelWidthChange(QObject* Sender)
{
    if (FUpdating)
        return;
    const QScopedValueRollback updating(FUpdating, true);

    const TNumberTexts numbers;
    const int bitsPerSymbol = kavlo::BitsPerSymbol(ui->edConstellation->currentIndex());

    if (Sender == ui->edInfoRate) {
        std::optional<TChannelRates> channel;
        if (const auto infoRate = numbers.Read(ui->edInfoRate))
            channel = kavlo::RatesFromInfoRate(*infoRate, bitsPerSymbol);
        SetValidityColour(ui->edInfoRate, channel.has_value());
        numbers.Show(ui->edChannelWidth, channel, &TChannelRates::channelWidth);
        numbers.Show(ui->edSymbolRate, channel, &TChannelRates::symbolRate);
        numbers.Show(ui->edDataRate, channel, &TChannelRates::dataRate);
        return;
    }

    // The width, a constellation change, or no sender: compute from the
    // width as displayed, and only when it is a number.
    std::optional<TChannelRates> channel;
    if (const auto width = numbers.Read(ui->edChannelWidth))
        channel = kavlo::RatesFromChannelWidth(*width, bitsPerSymbol);
    if (Sender == ui->edChannelWidth)
        SetValidityColour(ui->edChannelWidth, channel.has_value());
    numbers.Show(ui->edSymbolRate, channel, &TChannelRates::symbolRate);
    numbers.Show(ui->edDataRate, channel, &TChannelRates::dataRate);
    numbers.Show(ui->edInfoRate, channel, &TChannelRates::infoRate);
}
