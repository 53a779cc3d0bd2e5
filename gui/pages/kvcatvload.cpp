#include "gui/pages/kvcatvload.h"

#include "core/catv/channelload.h"
#include "gui/kit/captions.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/resultmember.h"
#include "ui_kvcatvload.h"

#include <optional>

namespace {

using kavlo::TLoadPower;
using Reader = TFieldReader<Ui::TfkvCATVLoad>;

// The inputs and what each admits.
constexpr Reader::Input kInputs[] = {
    {&Ui::TfkvCATVLoad::edChannels, TFieldRule::wholeCount},
    {&Ui::TfkvCATVLoad::edLowest, TFieldRule::number},
    {&Ui::TfkvCATVLoad::edTilt, TFieldRule::notNegative},
    {&Ui::TfkvCATVLoad::edImpedance, TFieldRule::positive},
    {&Ui::TfkvCATVLoad::edGivenTotal, TFieldRule::number},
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

    for (const auto& [field, rule] : kInputs) {
        QLineEdit* input = (*ui).*field;
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edLoadChange(input); }); });
    }
    InstallPageClipboard(this);
}

TfkvCATVLoad::~TfkvCATVLoad() = default;

void TfkvCATVLoad::edLoadChange(QLineEdit* Sender)
{
    const Reader fields(*ui, kInputs);
    fields.Recolour(Sender);
    const TRegionalNumbers& numbers = fields.Numbers();

    const auto channels = fields.Read(&Ui::TfkvCATVLoad::edChannels);
    const auto lowest = fields.Read(&Ui::TfkvCATVLoad::edLowest);
    const auto tilt = fields.Read(&Ui::TfkvCATVLoad::edTilt);
    const auto impedance = fields.Read(&Ui::TfkvCATVLoad::edImpedance);
    std::optional<TLoadPower> power;
    if (channels && lowest && tilt && impedance)
        power = kavlo::LoadPower({*channels, *lowest, *tilt}, *impedance);
    ui->edOTotaldBmV->setText(numbers.Write(MemberOf(power, &TLoadPower::totaldBmV)));
    ui->edOTotaldBm->setText(numbers.Write(MemberOf(power, &TLoadPower::totaldBm)));
    ui->edOHighest->setText(numbers.Write(MemberOf(power, &TLoadPower::highestdBmV)));

    std::optional<double> perChannel;
    if (const auto total = fields.Read(&Ui::TfkvCATVLoad::edGivenTotal); channels && total)
        perChannel = kavlo::PerChannelLevel(*total, *channels);
    ui->edOPerChannel->setText(numbers.Write(perChannel));
}
