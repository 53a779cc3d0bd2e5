#include "gui/pages/kvcatvbandwidth.h"

#include "core/analysis/channelrows.h"
#include "core/catv/rolloffs.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvcatvbandwidth.h"

#include <QAbstractItemView>
#include <QScopedValueRollback>

#include <optional>

namespace {

using kavlo::TRateDirection;

// The fields in the order of the analysis' rate rows.
constexpr QLineEdit* Ui::TfkvCATVBandwidth::*kRateFields[] = {
    &Ui::TfkvCATVBandwidth::edChannelWidth,
    &Ui::TfkvCATVBandwidth::edSymbolRate,
    &Ui::TfkvCATVBandwidth::edDataRate,
    &Ui::TfkvCATVBandwidth::edInfoRate,
};

// The typed rates, each with the direction it starts.
struct TTypedRate {
    QLineEdit* Ui::TfkvCATVBandwidth::*field;
    TRateDirection direction;
};

constexpr TTypedRate kTypedRates[] = {
    {&Ui::TfkvCATVBandwidth::edChannelWidth, kavlo::rdFromChannelWidth},
    {&Ui::TfkvCATVBandwidth::edSymbolRate, kavlo::rdFromSymbolRate},
    {&Ui::TfkvCATVBandwidth::edInfoRate, kavlo::rdFromInfoRate},
};

// What Copy results writes: the inputs and outputs in the page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edChannelWidth", "Label1", nullptr, "Label8"},
    {"edConstellation", "Label5"},
    {"edRollOff", "lbRollOff", nullptr, "lbRollOffUse"},
    {"edSymbolRate", "Label6", nullptr, "Label9"},
    {"edDataRate", "Label7", nullptr, "Label4"},
    {"edInfoRate", "Label2", nullptr, "Label3"},
};

} // namespace

TfkvCATVBandwidth::TfkvCATVBandwidth(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVBandwidth>())
{
    ui->setupUi(this);
    TranslateCaptions(this);

    // The common roll-offs under the regional decimal sign, each with the
    // standard it belongs to; the first is the default.
    const TRegionalNumbers numbers;
    const kavlo::TNumberSeparators separators = numbers.Separators();
    for (const kavlo::TRollOff& common : kavlo::kCommonRollOffs) {
        ui->edRollOff->addItem(ToQString(kavlo::RollOffText(common, separators)));
        ui->edRollOff->setItemData(ui->edRollOff->count() - 1, ToQString(kavlo::Text(common.use)), Qt::ToolTipRole);
    }
    ui->edRollOff->setCurrentIndex(0);
    ui->edRollOff->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The typed part and the list of an editable box are fields of their own
    // for a screen reader; both are the roll-off.
    const QString rollOffName = ui->lbRollOff->text().remove('&');
    ui->edRollOff->lineEdit()->setAccessibleName(rollOffName);
    ui->edRollOff->view()->setAccessibleName(rollOffName);
    ui->lbRollOffUse->setText(ToQString(kavlo::Text(kavlo::kCommonRollOffs[0].use)));

    KeepRoomForNumbers(this);
    ShowStartOfOutputs(this);

    for (const TTypedRate& typed : kTypedRates) {
        QLineEdit* input = (*ui).*typed.field;
        connect(input, &QLineEdit::textChanged, this,
            [this, input] { Guarded(input, [&] { edChannelWidthChange(input); }); });
    }
    connect(ui->edConstellation, &QComboBox::currentIndexChanged, this,
        [this] { Guarded(ui->edConstellation, [&] { edChannelWidthChange(ui->edConstellation); }); });
    connect(ui->edRollOff, &QComboBox::editTextChanged, this,
        [this] { Guarded(ui->edRollOff, [&] { edChannelWidthChange(ui->edRollOff); }); });
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, {}); });
}

TfkvCATVBandwidth::~TfkvCATVBandwidth() = default;

QLineEdit* TfkvCATVBandwidth::SourceField(TRateDirection direction) const
{
    for (const TTypedRate& typed : kTypedRates)
        if (typed.direction == direction)
            return (*ui).*typed.field;
    return ui->edChannelWidth;
}

void TfkvCATVBandwidth::edChannelWidthChange(QObject* Sender)
{
    if (FUpdating)
        return;
    const QScopedValueRollback updating(FUpdating, true);

    const TRegionalNumbers numbers;
    const int constellation = ui->edConstellation->currentIndex();
    const std::optional<double> rollOff = kavlo::RollOffOf(numbers.Number(ui->edRollOff->lineEdit()));
    if (Sender == ui->edRollOff) {
        SetValidityColour(ui->edRollOff->lineEdit(), rollOff.has_value());
        const kavlo::TRollOff* common = rollOff ? kavlo::CommonRollOff(*rollOff) : nullptr;
        ui->lbRollOffUse->setText(common != nullptr ? ToQString(kavlo::Text(common->use)) : QString());
    }

    // A typed rate starts its own direction; a constellation change starts
    // from the width as displayed, and a roll-off change keeps the rate typed last.
    for (const TTypedRate& typed : kTypedRates)
        if (Sender == (*ui).*typed.field)
            FTyped = typed.direction;
    const TRateDirection direction = Sender == ui->edConstellation ? kavlo::rdFromChannelWidth : FTyped;
    QLineEdit* source = SourceField(direction);
    const kavlo::TLevelNumber entered = numbers.Number(source);

    const std::optional<kavlo::TChannelRates> channel =
        kavlo::AnalyzeChannel(direction, entered, constellation, rollOff);
    // Only the text of the field typed into is judged, under a roll-off that
    // is valid or, while it is not, under the default.
    if (Sender == source)
        SetValidityColour(
            source, kavlo::AnalyzeChannel(direction, entered, constellation, rollOff.value_or(kavlo::kDefaultRollOff))
                        .has_value());

    const kavlo::TResultRows rows = kavlo::ChannelRateRows(channel, numbers.Separators());
    for (std::size_t i = 0; i < std::size(kRateFields); ++i)
        if ((*ui).*kRateFields[i] != source)
            ((*ui).*kRateFields[i])->setText(ToQString(rows[i].text));
}
