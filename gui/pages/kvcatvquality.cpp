/*
 * Shows what a measured MER means for a chosen constellation: error rates, capacity figures, a
 * table of required MERs and a plot of error curves. The constructor draws the curves and creates
 * the table rows once; after that edQualityChange refreshes the outputs, the cells, the markers
 * and the highlight on each edit. A faulty input is replaced and the analysis repeated, so one bad
 * field does not blank the figures that do not depend on it. Curves, table rows and the
 * constellation box share one index, that of kConstellations, and must keep the same order.
 */
#include "gui/pages/kvcatvquality.h"

#include "core/analysis/qualityanalysis.h"
#include "core/catv/errorcurves.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldrules.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/plotview.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/scrollacross.h"
#include "gui/kit/utf8text.h"
#include "gui/pages/qualitytexts.h"
#include "ui_kvcatvquality.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <cmath>
#include <limits>

namespace {

using Controls = Ui::TfkvCATVQuality;
using Reader = TFieldReader<Controls>;

// The inputs and what each admits; the roll-off's range and the target's
// are the analysis' to judge.
constexpr Reader::Input kInputs[] = {
    {&Controls::edMer, TFieldRule::number},
    {&Controls::edQualityWidth, TFieldRule::positive},
    {&Controls::edQualityRollOff, TFieldRule::notNegative},
    {&Controls::edTargetBer, TFieldRule::positive},
};

// Which inputs an output stands on besides the MER.
enum TNeeds { ndMer, ndChannelWidth };

// Ties an output field to a row of the analysis by key, not by position, and records whether a
// fault in the channel width or roll-off must keep the figure from being shown.
struct TOutput {
    QLineEdit* Controls::*field;
    std::string_view key; // of the analysis' row
    TNeeds needs;
};

constexpr TOutput kOutputs[] = {
    {&Controls::edOEbN0, "ebn0_db", ndMer},
    {&Controls::edOSymbolErrorRate, "ser", ndMer},
    {&Controls::edOBitErrorRate, "ber", ndMer},
    {&Controls::edOShannonCapacity, "shannon_capacity_mbps", ndChannelWidth},
    {&Controls::edODataRate, "data_rate_mbps", ndChannelWidth},
    {&Controls::edOCapacityUsed, "capacity_used_percent", ndChannelWidth},
};

// What Copy results writes before the table, in the page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edQualityConstellation", "lbConstellation"},
    {"edMer", "lbMer", nullptr, "lbMerUnit"},
    {"edQualityWidth", "lbChannelWidth", nullptr, "lbChannelWidthUnit"},
    {"edQualityRollOff", "lbRollOff"},
    {"edTargetBer", "lbTargetBer"},
    {"edOEbN0", "lbEbN0", nullptr, "lbEbN0Unit"},
    {"edOSymbolErrorRate", "lbSymbolErrorRate"},
    {"edOBitErrorRate", "lbBitErrorRate"},
    {"edOShannonCapacity", "lbShannonCapacity", nullptr, "lbShannonCapacityUnit"},
    {"edODataRate", "lbDataRate", nullptr, "lbDataRateUnit"},
    {"edOCapacityUsed", "lbCapacityUsed", nullptr, "lbCapacityUsedUnit"},
};

// The plot's range: from no signal to past what 4096-QAM needs for 1e-9,
// down to a rate no link cares about below.
constexpr double kLowestMerDb = 0;
constexpr double kHighestMerDb = 50;
// Two hundred steps of this size span the plot's 50 dB.
constexpr double kMerStepDb = 0.25;
// Passed to the curves as their lowest rate and used as the lower end of the error axis. That axis
// is logarithmic, so its end cannot be zero.
constexpr double kLowestBer = 1e-12;
// The required-MER table's columns after the constellation's name.
constexpr int kTargetColumns = static_cast<int>(kavlo::kStandardTargetBers.size()) + 1;

QString Tr(const kavlo::Message& message)
{
    return ToQString(kavlo::Text(message));
}

// Looks the key up from the first row on. A missing key gives an empty text, which leaves the
// output blank.
QString TextOf(const kavlo::TResultRows& rows, std::string_view key)
{
    for (const kavlo::TResultRow& row : rows)
        if (row.key == key)
            return ToQString(row.text);
    return {};
}

// Builds one curve for each constellation, in the order of kConstellations. The line samples in
// the table and the highlighted series are picked by that index.
std::vector<TPlotSeries> BitErrorCurves()
{
    std::vector<TPlotSeries> curves;
    for (std::size_t i = 0; i < kavlo::kConstellations.size(); ++i)
        curves.push_back({ToQString(kavlo::kConstellations[i].name),
            kavlo::BitErrorCurve(static_cast<int>(i), kLowestMerDb, kHighestMerDb, kMerStepDb, kLowestBer)});
    return curves;
}

// Each column wide enough for its widest name or number. The table shows
// the names and the first two targets at least, and scrolls across to
// the rest where the window has no room for them; it takes the height the
// plot leaves and scrolls down to the rest.
void FitColumns(QTreeWidget* table, const QString& widestNumber)
{
    // Stretching is turned off and the sections are fixed, so the widths computed below hold; a
    // stretched last column would take on the width of the window instead.
    QHeaderView* header = table->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics(table->font());
    const QFontMetrics headerMetrics(header->font());
    // The header's margins, and the item's own padding and focus frame.
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)
                       + 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 6;
    // Adds up the columns that must be visible without scrolling across.
    int shown = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        int widest = headerMetrics.horizontalAdvance(table->headerItem()->text(column));
        if (column == 0) {
            // The names are measured with the icon's width added, because each row starts with a
            // sample of its curve's line. The icon size must therefore be set before this function
            // is called.
            for (const kavlo::TConstellation& constellation : kavlo::kConstellations)
                widest = std::max(widest,
                    metrics.horizontalAdvance(ToQString(constellation.name)) + table->iconSize().width() + margin);
        } else {
            // A number column has room for its heading, for the sample number and for the kAnyMer
            // wording, whichever is widest.
            widest = std::max({widest, metrics.horizontalAdvance(widestNumber),
                metrics.horizontalAdvance(Tr(kavlo::quality::kAnyMer))});
        }
        header->resizeSection(column, widest + margin);
        // Columns 0, 1 and 2 count: the names and two targets. Widths of 120, 70 and 70 would make
        // 260 the part that has to fit.
        if (column <= 2)
            shown += widest + margin;
    }
    LetScrollAcross(table);
    const int frame = 2 * table->frameWidth();
    // The extent of a vertical scroll bar is added, so that the bar does not take its room from
    // the three columns.
    table->setMinimumWidth(shown + frame + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table));
    // With Ignored the layout disregards the table's own height hint and gives it what is left
    // over, though never less than the minimum height set next.
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Enough for the header and about four lines of text.
    table->setMinimumHeight(header->sizeHint().height() + 4 * metrics.height() + frame);
}

} // namespace

// The order matters: the curves are set before the table rows take their line samples, and the
// signals are connected before the single closing run of the handler.
TfkvCATVQuality::TfkvCATVQuality(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVQuality>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    const TRegionalNumbers numbers;
    // Set before the signals are connected, so it does not run the handler on a page that is only
    // half built.
    ui->edQualityRollOff->setText(numbers.Write(kavlo::kDefaultRollOff));
    // An empty roll-off is the common one.
    ui->edQualityRollOff->setPlaceholderText(ui->edQualityRollOff->text());
    KeepRoomForNumbers(this);
    ShowStartOfOutputs(this);

    TPlotView* plot = ui->wgOBerPlot;
    plot->SetAxes({Tr(kavlo::quality::kMer), QStringLiteral("dB"), TPlotScale::linear, kLowestMerDb, kHighestMerDb},
        {Tr(kavlo::quality::kBitErrorRate), {}, TPlotScale::logarithmic, kLowestBer, 1});
    // The curves do not depend on the inputs, so they are set this once. Later edits change only
    // the markers and the highlighted curve.
    plot->SetSeries(BitErrorCurves());
    // The table below names the curves: each row starts with its line.
    plot->SetLegendShown(false);
    QTreeWidget* table = ui->lvORequiredMer;
    const int lineHeight = table->fontMetrics().height();
    table->setIconSize(QSize(2 * lineHeight, lineHeight));
    // Rows are added in the order of kConstellations, so the row number, the curve number and the
    // constellation's index are the same. The handler relies on this to fill and select rows.
    for (std::size_t i = 0; i < kavlo::kConstellations.size(); ++i) {
        auto* row = new QTreeWidgetItem(table, {ToQString(kavlo::kConstellations[i].name)});
        row->setIcon(0, QIcon(plot->SeriesSample(static_cast<int>(i), table->iconSize())));
        for (int column = 1; column <= kTargetColumns; ++column)
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The sample number is written with the region's own separators, so the column widths suit the
    // numbers that will stand there. It comes after the icon size is set, which the first column's
    // width includes.
    FitColumns(table, numbers.Write(-88.888888));
    connect(ui->btSavePicture, &QPushButton::clicked, this,
        [this] { Guarded(ui->btSavePicture, [&] { ui->wgOBerPlot->AskToSavePicture(); }); });

    for (const auto& [field, rule] : kInputs) {
        QLineEdit* input = (*ui).*field;
        connect(
            input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edQualityChange(input); }); });
    }
    connect(ui->edQualityConstellation, &QComboBox::currentIndexChanged, this,
        [this] { Guarded(ui->edQualityConstellation, [&] { edQualityChange(ui->edQualityConstellation); }); });
    // The text is built when it is asked for, from what the page shows at that moment.
    InstallPageClipboard(this, [this] { return ResultsText(); });
    // Fills the outputs, the table and the markers from the starting texts; null means that no
    // control was edited.
    edQualityChange(nullptr);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the generated
// header included above provides it.
TfkvCATVQuality::~TfkvCATVQuality() = default;

// Reads the inputs, repeats the analysis until no fault remains or its tries run out, then updates
// the colours, outputs, table and plot from that last analysis. The validity flags remember which
// inputs were replaced on the way, so that figures resting on a replacement are not shown as
// results.
void TfkvCATVQuality::edQualityChange(QObject* Sender)
{
    const Reader fields(*ui, kInputs);
    const kavlo::TInputNumber mer = fields.Read(&Controls::edMer);
    const kavlo::TInputNumber width = fields.Read(&Controls::edQualityWidth);
    const kavlo::TInputNumber typedRollOff = fields.Read(&Controls::edQualityRollOff);
    // An empty roll-off is the common one.
    const std::optional<double> rollOff =
        typedRollOff.IsLeftOut() ? std::optional<double>(kavlo::kDefaultRollOff) : typedRollOff.Value();
    const kavlo::TInputNumber target = fields.Read(&Controls::edTargetBer);
    // Kept apart from validity: a width left out leaves the capacity outputs blank, while a
    // refused one marks them as invalid.
    const bool widthGiven = !width.IsLeftOut();

    kavlo::TQualityInput input;
    input.constellationIndex = ui->edQualityConstellation->currentIndex();
    // An MER that is empty or refused goes in as NaN and not as a plausible figure. merValid is
    // false in both cases.
    input.merDb = mer.Value().value_or(std::numeric_limits<double>::quiet_NaN());
    input.channelWidth = width.Value();
    // A refused roll-off is analysed as the default, but rollOffValid is false, which keeps the
    // capacity figures built on it from being shown.
    input.rollOff = rollOff.value_or(kavlo::kDefaultRollOff);
    input.targetBer = target.Value();
    // An empty MER counts as not valid here, unlike an empty width or target, since the main
    // figures cannot do without it.
    bool merValid = mer.Value().has_value();
    bool widthValid = !width.IsRefused();
    bool rollOffValid = rollOff.has_value();
    bool targetValid = !target.IsRefused();
    // A fault of an input the rest does not stand on leaves the rest shown;
    // with no MER, the table is drawn up all the same, since it needs none.
    kavlo::TQualityAnalysis analysis = kavlo::AnalyzeQuality(input);
    // Each pass blames one input, clears its flag, puts in a value that can be analysed and tries
    // again. If the width is faulted and then the roll-off, the first pass drops the width, the
    // second restores the default roll-off, and the third analysis has neither fault. There are
    // four inputs to blame, hence at most four passes.
    for (int retry = 0; retry < 4 && analysis.fault != kavlo::qfNone; ++retry) {
        switch (analysis.fault) {
        case kavlo::qfChannelWidth:
            widthValid = false;
            input.channelWidth.reset();
            break;
        case kavlo::qfRollOff:
            rollOffValid = false;
            input.rollOff = kavlo::kDefaultRollOff;
            break;
        case kavlo::qfTargetBer:
            targetValid = false;
            input.targetBer.reset();
            break;
        // Other faults are charged to the MER, which becomes 0 so that the table can still be
        // worked out. With merValid false, no figure or marker made from that 0 is shown.
        default:
            merValid = false;
            input.merDb = 0;
            break;
        }
        analysis = kavlo::AnalyzeQuality(input);
    }
    // The capacity figures need the width, the roll-off and the MER together; a fault in the
    // target does not affect them.
    const bool capacityShown = widthGiven && widthValid && rollOffValid && merValid;
    // Red is for a text that is not a valid input; an empty MER is none.
    SetSenderValidityColour(Sender, {{ui->edMer, merValid || mer.IsLeftOut()}, {ui->edQualityWidth, widthValid},
                                        {ui->edQualityRollOff, rollOffValid}, {ui->edTargetBer, targetValid}});

    const kavlo::TNumberSeparators separators = fields.Numbers().Separators();
    FRows = merValid ? kavlo::QualityRows(analysis, separators) : kavlo::TResultRows{};
    // The text written for a missing number serves as the mark of an invalid figure.
    const QString invalid = fields.Numbers().Write(std::optional<double>());
    // An empty MER blanks the six outputs and a bad one marks them all invalid. With a good MER
    // the first three show their figures; the capacity three are blank without a width, and marked
    // invalid if the width or the roll-off is faulty.
    for (const TOutput& output : kOutputs) {
        QString text;
        if (!merValid)
            text = mer.IsLeftOut() ? QString() : invalid;
        else if (output.needs == ndMer || capacityShown)
            text = TextOf(FRows, output.key);
        else if (widthGiven)
            text = invalid;
        ((*ui).*output.field)->setText(text);
    }

    // Filled whether or not there is an MER, since the required values do not depend on it.
    const std::vector<kavlo::TResultRows> table = kavlo::RequiredMerRows(analysis, separators);
    QTreeWidget* list = ui->lvORequiredMer;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        const auto* cells =
            static_cast<std::size_t>(row) < table.size() ? &table[static_cast<std::size_t>(row)] : nullptr;
        // Column 0 keeps the name set by the constructor. A cell with no result is emptied, so no
        // number of an earlier edit stays behind.
        for (int column = 1; column <= kTargetColumns; ++column) {
            const auto cell = static_cast<std::size_t>(column);
            item->setText(column, cells && cell < cells->size() ? ToQString((*cells)[cell].text) : QString());
        }
    }
    // topLevelItem gives null for an index outside the list, such as the -1 of a box with nothing
    // chosen, and then the selection stays as it was.
    if (QTreeWidgetItem* chosen = list->topLevelItem(input.constellationIndex); chosen && list->currentItem() != chosen)
        list->setCurrentItem(chosen);

    std::vector<TPlotMarker> markers;
    // Tested because the analysis may hold the 0 put in for a faulty MER, which must not appear as
    // a reading.
    if (merValid)
        markers.push_back(
            {TPlotMarkerKind::point, analysis.merDb, analysis.rates.bitErrorRate, Tr(kvcatvquality::rs_reading)});
    // A target that was left out, or dropped as faulty in the loop above, draws no line.
    if (analysis.targetBer)
        markers.push_back({TPlotMarkerKind::horizontalLine, 0, *analysis.targetBer, Tr(kavlo::quality::kTargetBer)});
    ui->wgOBerPlot->SetMarkers(std::move(markers));
    // The box's index can be passed on directly, because the curves were added in the order of
    // kConstellations.
    ui->wgOBerPlot->SetHighlightedSeries(input.constellationIndex);
}

// Takes the texts from the controls and not from a new analysis, so a copy matches what is on the
// page.
QString TfkvCATVQuality::ResultsText() const
{
    // No rows are passed, because kCopied names each output field itself and has no kNextRow entry
    // to fill from them.
    QString text = CopiedText(this, kCopied, {});
    // The table after an empty line, a row a line, its cells apart by tabs.
    const QTreeWidget* list = ui->lvORequiredMer;
    // The ampersand that marks a keyboard shortcut in the caption is removed, so it does not end
    // up in the copied text.
    text += QStringLiteral("\n%1\n").arg(ui->lbRequiredMer->text().remove(QLatin1Char('&')));
    QStringList header;
    for (int column = 0; column < list->columnCount(); ++column)
        header << list->headerItem()->text(column);
    text += header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    // The first cell is the constellation's name and the others are its required values, in the
    // order of the header. Blank cells are kept as empty texts between tabs, so the columns still
    // line up when pasted into a spreadsheet.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->topLevelItem(row)->text(column);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}
