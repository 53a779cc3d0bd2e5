#include "pages/kvcatvbandwidth.h"

#include "app/captions.h"
#include "app/kvlang.h"
#include "catv/levels/channelrates.h"
#include "catv/levels/constellations.h"
#include "ui_kvcatvbandwidth.h"

#include <QLocale>
#include <QScopeGuard>

#include <cmath>
#include <optional>

namespace {

using kavlo::TChannelRates;

// Indexed by the validity flag: red for invalid, black for valid.
constexpr QRgb kValidityColours[2] = {qRgb(255, 0, 0), qRgb(0, 0, 0)};

void ShowValidity(QLineEdit* input, bool valid)
{
    QPalette palette = input->palette();
    palette.setColor(QPalette::Text, QColor(kValidityColours[valid ? 1 : 0]));
    input->setPalette(palette);
}

// The number a field shows, read with the regional decimal separator; empty
// when the text is not a finite number.
std::optional<double> ReadNumber(const QLineEdit* input)
{
    bool ok = false;
    const double value = QLocale().toDouble(input->text(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatNumber(double value)
{
    return QLocale().toString(value, 'f', 6);
}

// Writes one value of the channel, or the invalid-input text when there is
// no channel.
void ShowRate(QLineEdit* output, const std::optional<TChannelRates>& channel, double TChannelRates::*rate)
{
    if (channel) {
        output->setText(FormatNumber((*channel).*rate));
    } else {
        const std::string_view text = kavlo::Text(kvlang::rs_invalid_input);
        output->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

} // namespace

TfkvCATVBandwidth::TfkvCATVBandwidth(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVBandwidth>())
{
    ui->setupUi(this);
    TranslateCaptions(this);

    connect(ui->edChannelWidth, &QLineEdit::textChanged, this, [this] { edChannelWidthChange(ui->edChannelWidth); });
    connect(ui->edConstellation, &QComboBox::currentIndexChanged, this,
            [this] { edChannelWidthChange(ui->edConstellation); });
    connect(ui->edInfoRate, &QLineEdit::textChanged, this, [this] { edChannelWidthChange(ui->edInfoRate); });
}

TfkvCATVBandwidth::~TfkvCATVBandwidth() = default;

void TfkvCATVBandwidth::edChannelWidthChange(QObject* Sender)
{
    if (FUpdating)
        return;
    FUpdating = true;
    const auto clearUpdating = qScopeGuard([this] { FUpdating = false; });

    const int bitsPerSymbol = kavlo::BitsPerSymbol(ui->edConstellation->currentIndex());

    if (Sender == ui->edInfoRate) {
        std::optional<TChannelRates> channel;
        if (const auto infoRate = ReadNumber(ui->edInfoRate))
            channel = kavlo::RatesFromInfoRate(*infoRate, bitsPerSymbol);
        ShowValidity(ui->edInfoRate, channel.has_value());
        ShowRate(ui->edChannelWidth, channel, &TChannelRates::channelWidth);
        ShowRate(ui->edSymbolRate, channel, &TChannelRates::symbolRate);
        ShowRate(ui->edDataRate, channel, &TChannelRates::dataRate);
        return;
    }

    // The width, a constellation change, or no sender: compute from the
    // width as displayed, and only when it is a number.
    std::optional<TChannelRates> channel;
    if (const auto width = ReadNumber(ui->edChannelWidth))
        channel = kavlo::RatesFromChannelWidth(*width, bitsPerSymbol);
    if (Sender == ui->edChannelWidth)
        ShowValidity(ui->edChannelWidth, channel.has_value());
    ShowRate(ui->edSymbolRate, channel, &TChannelRates::symbolRate);
    ShowRate(ui->edDataRate, channel, &TChannelRates::dataRate);
    ShowRate(ui->edInfoRate, channel, &TChannelRates::infoRate);
}
