/*
 * Works out a noise floor, the C/N of a level and the C/N of amplifier stages in cascade, and
 * plots the stages. Edits of the line inputs and of the stage list lead to edNoiseChange, which
 * reads them together, recolours the edited one, fills the outputs and then redraws the plot. The
 * stage list is a text box holding several numbers, so it is connected, read and coloured apart
 * from the table of line inputs. ShowPlot labels the cascade from its output field and so has to
 * run after the outputs are written.
 */
#include "gui/pages/kvcatvnoise.h"

#include "core/analysis/linkplots.h"
#include "core/analysis/noiseanalysis.h"
#include "core/numbers/numberlist.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/plotview.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/rowfields.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "gui/pages/linkplottexts.h"
#include "gui/pages/sheetplot.h"
#include "ui_kvcatvnoise.h"

#include <algorithm>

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

} // namespace

// The signals and the plot come after the captions and sizes, and the handler's first run comes
// after them all.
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
    // edStages is a QPlainTextEdit, which the table of line edits cannot hold, so it gets a
    // connection of its own to the same handler.
    connect(ui->edStages, &QPlainTextEdit::textChanged, this,
        [this] { Guarded(ui->edStages, [&] { edNoiseChange(ui->edStages); }); });
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
    // Made before the first run of the handler, because ShowPlot uses FPlot without testing it.
    FPlot = AddPlotWindow(ui->layoutPage, ui->lbCascadeUnit, ToQString(kavlo::Text(kvlinkplot::rs_cascade_plot)));
    // The floor of the defaults shows from the start.
    edNoiseChange(nullptr);
}

// Defined where the generated header has completed the Ui type, as deleting it through unique_ptr
// requires.
TfkvCATVNoise::~TfkvCATVNoise() = default;

// Sender is a QWidget and not a QLineEdit, because the stage list is a different kind of control.
// Null stands for the first run, when nothing was edited.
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
    // The result is empty when the text gives no list. Whether that is an error is settled by the
    // next line, which tells a blank box from an unreadable one.
    question.stages = kavlo::ReadNumberList(ToUtf8(ui->edStages->toPlainText()), separators);
    // Spaces and line breaks alone count as nothing typed, so a box holding only blanks is not
    // coloured as invalid.
    question.stagesLeftOut = ui->edStages->toPlainText().trimmed().isEmpty();
    question.repeats = fields.Read(&Ui::TfkvCATVNoise::edRepeats);

    fields.Recolour(Sender);
    // The reader's table does not list the stages, so their colour is set here, and only when they
    // are the control that changed.
    if (Sender == ui->edStages)
        SetValidityColour(ui->edStages, question.stages.has_value() || question.stagesLeftOut);

    const kavlo::TNoiseAnalysis analysis = kavlo::AnalyzeNoise(question);
    FRows = kavlo::NoiseRows(analysis, separators);
    ShowRows(*ui, kOutputs, FRows);
    ShowPlot(question, analysis);
}

void TfkvCATVNoise::ShowPlot(const kavlo::TNoiseQuestion& question, const kavlo::TNoiseAnalysis& analysis)
{
    // A plot is taken to come with a cascade figure and at least one stage; both are used below
    // without a test.
    const std::optional<kavlo::TCascadePlot> plot = kavlo::CascadePlot(question, analysis);
    if (!plot) {
        FPlot->SetSeries({});
        FPlot->SetMarkers({});
        return;
    }
    // Room above the best stage and below the cascade, at least a dB either side.
    const double margin = std::max(1.0, (plot->maxDb - plot->minDb) * 0.1);
    // The x of the last stage serves as the stage count. With three stages the axis runs from 0.5
    // to 3.5, which keeps the first and last points off the edges.
    const double stages = plot->stages.back().x;
    // With minDb 40 and maxDb 60 the margin is 2 and the axis runs from 38 to 62. With 45 and 50 a
    // tenth is only 0.5, so the least margin of 1 applies and the axis runs from 44 to 51.
    FPlot->SetAxes({ToQString(kavlo::Text(kvlinkplot::rs_stage)), QString(), TPlotScale::linear, 0.5, stages + 0.5},
        {PlainCaption(ui->lbCN->text()), PlainCaption(ui->lbCNUnit->text()), TPlotScale::linear, plot->minDb - margin,
            plot->maxDb + margin});
    FPlot->SetSeries(
        {{PlainCaption(ui->lbStages->text()), plot->stages}, {PlainCaption(ui->lbCascade->text()), plot->cascade}});
    // The whole cascade's C/N, the repeats past the plotted stages included.
    FPlot->SetMarkers({{TPlotMarkerKind::horizontalLine, 0, *analysis.cascadedB,
        PlainCaption(ui->lbCascade->text()) + QStringLiteral(" ") + ui->edOCascade->text()}});
}
