/*
 * Turns one or two data-sheet points of a cable, a length and a temperature into loss figures and
 * a curve. A change of an input runs edCableChange, which reads the fields afresh, has them
 * analysed, fills the outputs and then redraws the plot. FRows keeps the latest rows, so the
 * clipboard text can be put together later without a new analysis. The plot must come after the
 * outputs, because a marker's label takes the tilt from its output field.
 */
#include "gui/pages/kvcatvcable.h"

#include "core/analysis/cableanalysis.h"
#include "core/analysis/linkplots.h"
#include "core/catv/cableloss.h"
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
#include "gui/pages/linkplottexts.h"
#include "gui/pages/sheetplot.h"
#include "ui_kvcatvcable.h"

namespace {

using Reader = TFieldReader<Ui::TfkvCATVCable>;

// The inputs and what each admits; any may be left out, the second point
// wholly so.
constexpr Reader::Input kInputs[] = {
    {&Ui::TfkvCATVCable::edFrequency1, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edAttenuation1, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edFrequency2, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edAttenuation2, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edLength, TFieldRule::notNegative},
    {&Ui::TfkvCATVCable::edTemperature, TFieldRule::celsius},
    {&Ui::TfkvCATVCable::edCoefficient, TFieldRule::number},
    {&Ui::TfkvCATVCable::edFrequencyLow, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edFrequencyHigh, TFieldRule::positive},
};

// The outputs, in the order of the analysis' rows.
constexpr QLineEdit* Ui::TfkvCATVCable::*kOutputs[] = {
    &Ui::TfkvCATVCable::edOExponent,
    &Ui::TfkvCATVCable::edOLowPer100m,
    &Ui::TfkvCATVCable::edOHighPer100m,
    &Ui::TfkvCATVCable::edOLowLoss,
    &Ui::TfkvCATVCable::edOHighLoss,
    &Ui::TfkvCATVCable::edOTilt,
};

// What Copy results writes: the inputs as typed among the rows, in the
// page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edFrequency1", "lbFrequency", "lbPoint1", "lbFrequencyUnit"},
    {"edFrequency2", "lbFrequency", "lbPoint2", "lbFrequencyUnit"},
    {"edAttenuation1", "lbAttenuation", "lbPoint1", "lbAttenuationUnit"},
    {"edAttenuation2", "lbAttenuation", "lbPoint2", "lbAttenuationUnit"},
    kNextRow,
    {"edLength", "lbLength", nullptr, "lbLengthUnit"},
    {"edTemperature", "lbTemperature", nullptr, "lbTemperatureUnit"},
    {"edCoefficient", "lbCoefficient", nullptr, "lbCoefficientUnit"},
    {"edFrequencyLow", "lbFrequencyAt", "lbLow", "lbFrequencyAtUnit"},
    {"edFrequencyHigh", "lbFrequencyAt", "lbHigh", "lbFrequencyAtUnit"},
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
};

} // namespace

// Captions, field widths and the default coefficient are set up first, then the signals are
// connected, and a single run of the handler fills the outputs last.
TfkvCATVCable::TfkvCATVCable(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVCable>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    KeepRoomForNumbers(this);
    ShowStartOfOutputs(this);
    // The default is written before the signals are connected below. Written after them, it would
    // run the handler while FPlot is still null.
    ui->edCoefficient->setText(TRegionalNumbers().Write(kavlo::kDefaultTemperatureCoefficient));

    // The input pointer is captured by value, because the loop's variable is gone by the time a
    // signal arrives.
    for (const auto& [field, rule] : kInputs) {
        QLineEdit* input = (*ui).*field;
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edCableChange(input); }); });
    }
    // The lambda reads FRows through the page when it is called, so the copied text follows the
    // latest edit and not the state at construction.
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
    // The plot has to exist before the first run of the handler, since ShowPlot uses FPlot without
    // a test for null.
    FPlot = AddPlotWindow(ui->layoutPage, ui->lbTiltUnit, ToQString(kavlo::Text(kvlinkplot::rs_cable_plot)));
    // A null sender means that no input was edited. The run fills the outputs and the plot from
    // the texts the fields start with.
    edCableChange(nullptr);
}

// Defined here, where the generated header makes the Ui type complete. The class header only
// declares that type, and unique_ptr needs the whole of it to delete it.
TfkvCATVCable::~TfkvCATVCable() = default;

// Sender matters to the recolouring alone. The question is built from the fields as they stand, so
// the order in which the user fills them makes no difference.
void TfkvCATVCable::edCableChange(QLineEdit* Sender)
{
    const Reader fields(*ui, kInputs);
    fields.Recolour(Sender);
    kavlo::TCableQuestion question;
    question.frequency1 = fields.Read(&Ui::TfkvCATVCable::edFrequency1);
    question.attenuation1 = fields.Read(&Ui::TfkvCATVCable::edAttenuation1);
    // With neither number of the second point typed, the first stands alone.
    question.withSecondPoint = !ui->edFrequency2->text().isEmpty() || !ui->edAttenuation2->text().isEmpty();
    // Both are read whatever withSecondPoint says. With 450 typed as the second frequency and its
    // attenuation empty, the flag is true and the attenuation goes into the question as left out.
    question.frequency2 = fields.Read(&Ui::TfkvCATVCable::edFrequency2);
    question.attenuation2 = fields.Read(&Ui::TfkvCATVCable::edAttenuation2);
    question.length = fields.Read(&Ui::TfkvCATVCable::edLength);
    question.temperature = fields.Read(&Ui::TfkvCATVCable::edTemperature);
    question.coefficient = fields.Read(&Ui::TfkvCATVCable::edCoefficient);
    question.low = fields.Read(&Ui::TfkvCATVCable::edFrequencyLow);
    question.high = fields.Read(&Ui::TfkvCATVCable::edFrequencyHigh);

    const kavlo::TCableAnalysis analysis = kavlo::AnalyzeCable(question);
    // The separators come from the reader that took in the inputs, so numbers are written the way
    // they were read.
    FRows = kavlo::CableRows(analysis, fields.Numbers().Separators());
    ShowRows(*ui, kOutputs, FRows);
    // Runs after ShowRows, because the tilt marker's label is read from edOTilt. The other way
    // round, it would show the tilt of the previous edit.
    ShowPlot(question, analysis);
}

// Replaces the plot's curves and markers as a whole, or empties both when the question gives no
// curve.
void TfkvCATVCable::ShowPlot(const kavlo::TCableQuestion& question, const kavlo::TCableAnalysis& analysis)
{
    const std::optional<kavlo::TCablePlot> plot = kavlo::CablePlot(question, analysis);
    // Both are emptied, so that no curve of earlier inputs stays beside the new outputs. The axes
    // keep their last range.
    if (!plot) {
        FPlot->SetSeries({});
        FPlot->SetMarkers({});
        return;
    }
    const QString dB = PlainCaption(ui->lbPer100mUnit->text());
    // Both axes start at zero, and the loss axis ends a tenth above the highest loss: a maxLoss of
    // 20 gives an axis up to 22.
    FPlot->SetAxes({PlainCaption(ui->lbFrequency->text()), PlainCaption(ui->lbFrequencyUnit->text()),
                       TPlotScale::linear, 0, plot->toMHz},
        {PlainCaption(ui->lbPer100m->text()), dB, TPlotScale::linear, 0, plot->maxLoss * 1.1});
    // The law at the data sheet's temperature, and at the run's where it differs.
    const QString degrees = QStringLiteral(" ") + PlainCaption(ui->lbTemperatureUnit->text());
    // The first curve is named by the reference temperature itself, the second by the temperature
    // as the user typed it.
    std::vector<TPlotSeries> series{{QString::number(kavlo::kReferenceTemperature) + degrees, plot->atReference}};
    if (!plot->atTemperature.empty())
        series.push_back({ui->edTemperature->text() + degrees, plot->atTemperature});
    FPlot->SetSeries(std::move(series));

    // The data-sheet points, the two frequencies of interest, and the tilt
    // between them as the rise from the low one's loss.
    std::vector<TPlotMarker> markers;
    // These captions are matched to plot->points by index, so that list must hold at most two
    // points, the first data-sheet point ahead of the second.
    const QString points[] = {PlainCaption(ui->lbPoint1->text()), PlainCaption(ui->lbPoint2->text())};
    for (std::size_t i = 0; i < plot->points.size(); ++i)
        markers.push_back({TPlotMarkerKind::point, plot->points[i].x, plot->points[i].y, points[i]});
    // A frequency without a curve point adds no marker. The line is placed by x alone, and its
    // label joins the caption, the number as typed and the unit.
    const auto frequency = [&](const std::optional<kavlo::TCurvePoint>& at, const QLabel* caption,
                               const QLineEdit* typed) {
        if (at)
            markers.push_back({TPlotMarkerKind::verticalLine, at->x, 0,
                PlainCaption(caption->text()) + QStringLiteral(" ") + typed->text() + QStringLiteral(" ")
                    + PlainCaption(ui->lbFrequencyAtUnit->text())});
    };
    frequency(plot->low, ui->lbLow, ui->edFrequencyLow);
    frequency(plot->high, ui->lbHigh, ui->edFrequencyHigh);
    // The tilt lies between two losses, so the line needs both frequencies. It is drawn at the
    // height of the low one's loss.
    if (plot->low && plot->high)
        markers.push_back({TPlotMarkerKind::horizontalLine, 0, plot->low->y,
            PlainCaption(ui->lbTilt->text()) + QStringLiteral(" ") + ui->edOTilt->text() + QStringLiteral(" ")
                + PlainCaption(ui->lbTiltUnit->text())});
    FPlot->SetMarkers(std::move(markers));
}
