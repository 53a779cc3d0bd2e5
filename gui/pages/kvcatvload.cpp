/*
 * Turns a channel count, the lowest level, a tilt, an impedance and a given total into level
 * figures. A change of an input runs edLoadChange, which reads the five fields again, has them
 * analysed and writes the rows to the outputs. The same rows stay in FRows, from which the
 * clipboard text is made on request.
 */
#include "gui/pages/kvcatvload.h"

#include "core/analysis/loadanalysis.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/rowfields.h"
#include "ui_kvcatvload.h"

namespace {

using Reader = TFieldReader<Ui::TfkvCATVLoad>;

// The inputs and what each admits.
constexpr Reader::Input kInputs[] = {
    {&Ui::TfkvCATVLoad::edChannels, TFieldRule::wholeCount},
    {&Ui::TfkvCATVLoad::edLowest, TFieldRule::number},
    {&Ui::TfkvCATVLoad::edTilt, TFieldRule::notNegative},
    {&Ui::TfkvCATVLoad::edImpedance, TFieldRule::positive},
    {&Ui::TfkvCATVLoad::edGivenTotal, TFieldRule::number},
};

// The outputs, in the order of the analysis' rows.
constexpr QLineEdit* Ui::TfkvCATVLoad::*kOutputs[] = {
    &Ui::TfkvCATVLoad::edOTotaldBmV,
    &Ui::TfkvCATVLoad::edOTotaldBm,
    &Ui::TfkvCATVLoad::edOHighest,
    &Ui::TfkvCATVLoad::edOPerChannel,
};

// What Copy results writes: the inputs as typed among the rows, in the
// page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edChannels", "lbChannels"},
    {"edLowest", "lbLowest", nullptr, "lbLowestUnit"},
    {"edTilt", "lbTilt", nullptr, "lbTiltUnit"},
    {"edImpedance", "lbImpedance", nullptr, "lbImpedanceUnit"},
    kNextRow,
    kNextRow,
    kNextRow,
    {"edGivenTotal", "lbGivenTotal", nullptr, "lbGivenTotalUnit"},
    kNextRow,
};

} // namespace

TfkvCATVLoad::TfkvCATVLoad(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVLoad>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    KeepRoomForNumbers(this);
    ShowStartOfOutputs(this);

    // The signals are connected only once the captions and widths are set up, so none of that work
    // can run the handler.
    for (const auto& [field, rule] : kInputs) {
        QLineEdit* input = (*ui).*field;
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edLoadChange(input); }); });
    }
    // FRows is read when the lambda is called, so a copy holds the rows of the latest edit.
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
    // No input has changed yet, hence the null sender; the run fills the outputs from the fields'
    // starting texts.
    edLoadChange(nullptr);
}

// Kept out of the header, where the Ui type is only declared and unique_ptr could not delete it.
TfkvCATVLoad::~TfkvCATVLoad() = default;

// Only the recolouring looks at Sender; the analysis takes in the fields together on each call.
void TfkvCATVLoad::edLoadChange(QLineEdit* Sender)
{
    const Reader fields(*ui, kInputs);
    fields.Recolour(Sender);
    kavlo::TLoadQuestion question;
    question.channels = fields.Read(&Ui::TfkvCATVLoad::edChannels);
    question.lowestdBmV = fields.Read(&Ui::TfkvCATVLoad::edLowest);
    question.tiltdB = fields.Read(&Ui::TfkvCATVLoad::edTilt);
    question.impedance = fields.Read(&Ui::TfkvCATVLoad::edImpedance);
    question.givenTotaldBmV = fields.Read(&Ui::TfkvCATVLoad::edGivenTotal);

    // The rows must come in the order of kOutputs and of the kNextRow entries in kCopied, since
    // both pair with them by position.
    FRows = kavlo::LoadRows(kavlo::AnalyzeLoad(question), fields.Numbers().Separators());
    ShowRows(*ui, kOutputs, FRows);
}
