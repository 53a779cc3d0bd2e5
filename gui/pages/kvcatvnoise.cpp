#include "gui/pages/kvcatvnoise.h"

#include "core/catv/thermalnoise.h"
#include "core/numbers/numberlist.h"
#include "gui/kit/captions.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/resultmember.h"
#include "gui/kit/roomestimate.h"
#include "gui/kit/textroom.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvcatvnoise.h"

#include <optional>
#include <vector>

namespace {

using kavlo::TNoiseFloor;
using Reader = TFieldReader<Ui::TfkvCATVNoise>;

// The one-line inputs and what each admits.
constexpr Reader::Input kInputs[] = {
    {&Ui::TfkvCATVNoise::edBandwidth, TFieldRule::positive},
    {&Ui::TfkvCATVNoise::edTemperature, TFieldRule::positive},
    {&Ui::TfkvCATVNoise::edImpedance, TFieldRule::positive},
    {&Ui::TfkvCATVNoise::edLevel, TFieldRule::number},
    {&Ui::TfkvCATVNoise::edNoiseFigure, TFieldRule::notNegative},
    {&Ui::TfkvCATVNoise::edRepeats, TFieldRule::wholeCount},
};

// The design's column of captions before the fields, its rows of fields,
// and how far its rows reach with their margins.
constexpr QSize kDesignSize{429, 378};
constexpr int kCaptionWidth = 124;
constexpr TDesignCaption kCaptions[] = {
    {"tfkvcatvnoise.lbbandwidth.caption", "&Bandwidth", true},
    {"tfkvcatvnoise.lbtemperature.caption", "&Temperature", true},
    {"tfkvcatvnoise.lbimpedance.caption", "&Impedance", true},
    {"tfkvcatvnoise.lbnoisefloor.caption", "Noise floor"},
    {"tfkvcatvnoise.lblevel.caption", "Input &level", true},
    {"tfkvcatvnoise.lbnoisefigure.caption", "&Noise figure", true},
    {"tfkvcatvnoise.lbcn.caption", "C/N"},
    {"tfkvcatvnoise.lbstages.caption", "&Stage C/N", true},
    {"tfkvcatvnoise.lbrepeats.caption", "I&dentical stages", true},
    {"tfkvcatvnoise.lbcascade.caption", "Cascade C/N"},
};
constexpr QSize kRowsExtent{8 + 426, 8 + 341};
constexpr int kFieldRows = 11;

} // namespace

TfkvCATVNoise::TfkvCATVNoise(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVNoise>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    MakeRoomForText(this);
    ShowStartOfOutputs(this);

    for (const auto& [field, rule] : kInputs) {
        QLineEdit* input = (*ui).*field;
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edNoiseChange(input); }); });
    }
    connect(ui->edStages, &QPlainTextEdit::textChanged, this,
        [this] { Guarded(ui->edStages, [&] { edNoiseChange(ui->edStages); }); });
    InstallPageClipboard(this);
}

TfkvCATVNoise::~TfkvCATVNoise() = default;

QSize TfkvCATVNoise::NeededRoom()
{
    const int width = kRowsExtent.width() + ExtraLabelWidth(kCaptionWidth, kCaptions);
    // Rows of fields three pixels apart, the last with nothing below; the
    // list of stages and its hint keep their height.
    const int height = kRowsExtent.height() + (kFieldRows - 1) * FieldGrowth(21, 3) + FieldGrowth(21, 0);
    return kDesignSize.expandedTo({width, height});
}

void TfkvCATVNoise::edNoiseChange(QWidget* Sender)
{
    const Reader fields(*ui, kInputs);
    const auto read = [&fields](Reader::Field field) { return fields.Read(field); };
    const TRegionalNumbers& numbers = fields.Numbers();
    const std::optional<std::vector<double>> stages =
        kavlo::ReadNumberList(ToUtf8(ui->edStages->toPlainText()), numbers.Separators());

    fields.Recolour(Sender);
    if (Sender == ui->edStages)
        SetValidityColour(ui->edStages, stages.has_value());

    std::optional<TNoiseFloor> floor;
    const auto bandwidth = read(&Ui::TfkvCATVNoise::edBandwidth);
    const auto temperature = read(&Ui::TfkvCATVNoise::edTemperature);
    const auto impedance = read(&Ui::TfkvCATVNoise::edImpedance);
    if (bandwidth && temperature && impedance)
        floor = kavlo::NoiseFloor(*bandwidth, *temperature, *impedance);
    ui->edOdBm->setText(numbers.Write(MemberOf(floor, &TNoiseFloor::dBm)));
    ui->edOdBmV->setText(numbers.Write(MemberOf(floor, &TNoiseFloor::dBmV)));
    ui->edOdBuV->setText(numbers.Write(MemberOf(floor, &TNoiseFloor::dBuV)));

    std::optional<double> cn;
    const auto level = read(&Ui::TfkvCATVNoise::edLevel);
    const auto noiseFigure = read(&Ui::TfkvCATVNoise::edNoiseFigure);
    if (floor && level && noiseFigure)
        cn = kavlo::CarrierToNoise(*level, *noiseFigure, *floor);
    ui->edOCN->setText(numbers.Write(cn));

    std::optional<double> cascade;
    if (const auto repeats = read(&Ui::TfkvCATVNoise::edRepeats); stages && repeats)
        cascade = kavlo::CascadeCarrierToNoise(*stages, *repeats);
    ui->edOCascade->setText(numbers.Write(cascade));
}
