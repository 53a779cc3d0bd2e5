#include "gui/pages/kvcatvcable.h"

#include "core/catv/cableloss.h"
#include "gui/kit/captions.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/resultmember.h"
#include "ui_kvcatvcable.h"

#include <optional>

namespace {

using kavlo::TCableLoss;
using Reader = TFieldReader<Ui::TfkvCATVCable>;
using Field = Reader::Field;

// The inputs and what each admits; the second point may be left out.
constexpr Reader::Input kInputs[] = {
    {&Ui::TfkvCATVCable::edFrequency1, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edAttenuation1, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edFrequency2, TFieldRule::positiveOrEmpty},
    {&Ui::TfkvCATVCable::edAttenuation2, TFieldRule::positiveOrEmpty},
    {&Ui::TfkvCATVCable::edLength, TFieldRule::notNegative},
    {&Ui::TfkvCATVCable::edTemperature, TFieldRule::celsius},
    {&Ui::TfkvCATVCable::edCoefficient, TFieldRule::number},
    {&Ui::TfkvCATVCable::edFrequencyLow, TFieldRule::positive},
    {&Ui::TfkvCATVCable::edFrequencyHigh, TFieldRule::positive},
};

} // namespace

TfkvCATVCable::TfkvCATVCable(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVCable>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    KeepRoomForNumbers(this);
    ShowStartOfOutputs(this);
    ui->edCoefficient->setText(TRegionalNumbers().Write(kavlo::kDefaultTemperatureCoefficient));

    for (const auto& [field, rule] : kInputs) {
        QLineEdit* input = (*ui).*field;
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edCableChange(input); }); });
    }
    InstallPageClipboard(this);
}

TfkvCATVCable::~TfkvCATVCable() = default;

void TfkvCATVCable::edCableChange(QLineEdit* Sender)
{
    const Reader fields(*ui, kInputs);
    fields.Recolour(Sender);
    const auto read = [&fields](Field field) { return fields.Read(field); };
    const TRegionalNumbers& numbers = fields.Numbers();

    // A second point needs both of its numbers; with neither, the one point
    // stands alone.
    std::optional<kavlo::TCableLaw> law;
    const auto f1 = read(&Ui::TfkvCATVCable::edFrequency1);
    const auto a1 = read(&Ui::TfkvCATVCable::edAttenuation1);
    const auto f2 = read(&Ui::TfkvCATVCable::edFrequency2);
    const auto a2 = read(&Ui::TfkvCATVCable::edAttenuation2);
    const bool singlePoint = ui->edFrequency2->text().isEmpty() && ui->edAttenuation2->text().isEmpty();
    if (f1 && a1 && (singlePoint || (f2 && a2)))
        law = kavlo::CableLaw(
            {*f1, *a1}, singlePoint ? std::nullopt : std::optional<kavlo::TCablePoint>(kavlo::TCablePoint{*f2, *a2}));

    std::optional<kavlo::TCableRun> run;
    const auto length = read(&Ui::TfkvCATVCable::edLength);
    const auto temperature = read(&Ui::TfkvCATVCable::edTemperature);
    const auto coefficient = read(&Ui::TfkvCATVCable::edCoefficient);
    if (length && temperature && coefficient)
        run = kavlo::TCableRun{*length, *temperature, *coefficient};

    const auto lossAt = [&](Field frequency) -> std::optional<TCableLoss> {
        const auto f = read(frequency);
        if (!law || !run || !f)
            return std::nullopt;
        return kavlo::CableLossAt(*law, *run, *f);
    };
    const std::optional<TCableLoss> low = lossAt(&Ui::TfkvCATVCable::edFrequencyLow);
    const std::optional<TCableLoss> high = lossAt(&Ui::TfkvCATVCable::edFrequencyHigh);

    ui->edOExponent->setText(numbers.Write(MemberOf(law, &kavlo::TCableLaw::n)));
    ui->edOLowPer100m->setText(numbers.Write(MemberOf(low, &TCableLoss::dBPer100m)));
    ui->edOLowLoss->setText(numbers.Write(MemberOf(low, &TCableLoss::dB)));
    ui->edOHighPer100m->setText(numbers.Write(MemberOf(high, &TCableLoss::dBPer100m)));
    ui->edOHighLoss->setText(numbers.Write(MemberOf(high, &TCableLoss::dB)));
    ui->edOTilt->setText(numbers.Write(low && high ? std::optional<double>(kavlo::TiltdB(*low, *high)) : std::nullopt));
}
