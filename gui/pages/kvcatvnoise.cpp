#include "gui/pages/kvcatvnoise.h"

#include "core/catv/thermalnoise.h"
#include "core/numbers/numberlist.h"
#include "gui/kit/captions.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/resultmember.h"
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

} // namespace

TfkvCATVNoise::TfkvCATVNoise(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVNoise>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    KeepRoomForNumbers(this);
    ShowLines(ui->edStages, 2);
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
