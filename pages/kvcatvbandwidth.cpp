#include "pages/kvcatvbandwidth.h"

#include "app/captions.h"
#include "app/kvlang.h"
#include "catv/levels/channelrates.h"
#include "catv/levels/constellations.h"
#include "catv/levels/numbertext.h"
#include "ui_kvcatvbandwidth.h"

#include <QLocale>
#include <QScopeGuard>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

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

std::string_view AsView(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Reads and writes the page's numbers with the separators of the user's
// regional settings, taken once per event.
class TNumberTexts {
public:
    TNumberTexts()
        : decimal(QLocale().decimalPoint().toUtf8())
        , thousands(QLocale().groupSeparator().toUtf8())
        , separators{AsView(decimal), AsView(thousands)}
    {
    }
    // The separators view the two byte arrays.
    TNumberTexts(const TNumberTexts&) = delete;
    TNumberTexts& operator=(const TNumberTexts&) = delete;

    // The number a field shows; empty when its text is not a finite number.
    // The fallback is NaN because no text denotes it, so -1 stays a number.
    std::optional<double> Read(const QLineEdit* input) const
    {
        const QByteArray text = input->text().toUtf8();
        const std::optional<double> value =
            kavlo::TextToFloatDef(AsView(text), std::numeric_limits<double>::quiet_NaN(), separators);
        if (!value || std::isnan(*value))
            return std::nullopt;
        return value;
    }

    // Writes one value of the channel, or the invalid-input text when there
    // is no channel.
    void Show(QLineEdit* output, const std::optional<TChannelRates>& channel, double TChannelRates::*rate) const
    {
        if (channel) {
            output->setText(QString::fromStdString(kavlo::FormatValue((*channel).*rate, separators)));
        } else {
            const std::string_view text = kavlo::Text(kvlang::rs_invalid_input);
            output->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
    }

private:
    QByteArray decimal;
    QByteArray thousands;
    kavlo::TNumberSeparators separators;
};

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

    const TNumberTexts numbers;
    const int bitsPerSymbol = kavlo::BitsPerSymbol(ui->edConstellation->currentIndex());

    if (Sender == ui->edInfoRate) {
        std::optional<TChannelRates> channel;
        if (const auto infoRate = numbers.Read(ui->edInfoRate))
            channel = kavlo::RatesFromInfoRate(*infoRate, bitsPerSymbol);
        ShowValidity(ui->edInfoRate, channel.has_value());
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
        ShowValidity(ui->edChannelWidth, channel.has_value());
    numbers.Show(ui->edSymbolRate, channel, &TChannelRates::symbolRate);
    numbers.Show(ui->edDataRate, channel, &TChannelRates::dataRate);
    numbers.Show(ui->edInfoRate, channel, &TChannelRates::infoRate);
}
