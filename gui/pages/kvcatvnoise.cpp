#include "gui/pages/kvcatvnoise.h"

#include "core/analysis/noiseanalysis.h"
#include "core/numbers/numberlist.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/roomestimate.h"
#include "gui/kit/rowfields.h"
#include "gui/kit/textroom.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvcatvnoise.h"

namespace {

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

// The outputs, in the order of the analysis' rows.
constexpr QLineEdit* Ui::TfkvCATVNoise::*kOutputs[] = {
    &Ui::TfkvCATVNoise::edOdBm,
    &Ui::TfkvCATVNoise::edOdBmV,
    &Ui::TfkvCATVNoise::edOdBuV,
    &Ui::TfkvCATVNoise::edOCN,
    &Ui::TfkvCATVNoise::edOCascade,
};

// What Copy results writes: the inputs as typed among the rows, in the
// page's reading order. The repeat count's "×" is a sign, not a unit.
constexpr TCopiedLine kCopied[] = {
    {"edBandwidth", "lbBandwidth", nullptr, "lbBandwidthUnit"},
    {"edTemperature", "lbTemperature", nullptr, "lbTemperatureUnit"},
    {"edImpedance", "lbImpedance", nullptr, "lbImpedanceUnit"},
    kNextRow,
    kNextRow,
    kNextRow,
    {"edLevel", "lbLevel", nullptr, "lbLevelUnit"},
    {"edNoiseFigure", "lbNoiseFigure", nullptr, "lbNoiseFigureUnit"},
    kNextRow,
    {"edStages", "lbStages", nullptr, "lbStagesUnit"},
    {"edRepeats", "lbRepeats"},
    kNextRow,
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
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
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
    const kavlo::TNumberSeparators separators = fields.Numbers().Separators();
    kavlo::TNoiseQuestion question;
    question.bandwidth = fields.Read(&Ui::TfkvCATVNoise::edBandwidth);
    question.temperature = fields.Read(&Ui::TfkvCATVNoise::edTemperature);
    question.impedance = fields.Read(&Ui::TfkvCATVNoise::edImpedance);
    question.level = fields.Read(&Ui::TfkvCATVNoise::edLevel);
    question.noiseFigure = fields.Read(&Ui::TfkvCATVNoise::edNoiseFigure);
    question.stages = kavlo::ReadNumberList(ToUtf8(ui->edStages->toPlainText()), separators);
    question.repeats = fields.Read(&Ui::TfkvCATVNoise::edRepeats);

    fields.Recolour(Sender);
    if (Sender == ui->edStages)
        SetValidityColour(ui->edStages, question.stages.has_value());

    FRows = kavlo::NoiseRows(kavlo::AnalyzeNoise(question), separators);
    ShowRows(*ui, kOutputs, FRows);
}
