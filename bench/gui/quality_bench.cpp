// The Quality sheet's worst keystroke against the bare cost of showing its texts.
#include "bench/ratio.h"
#include "gui/pages/kvcatvquality.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

const char* const kOutputs[] = {
    "edOEbN0", "edOSymbolErrorRate", "edOBitErrorRate", "edOShannonCapacity", "edODataRate", "edOCapacityUsed"};

struct SheetTexts {
    std::vector<QString> outputs;
    std::vector<QStringList> table;
};

SheetTexts ReadTexts(TfkvCATVQuality& page)
{
    SheetTexts texts;
    for (const char* name : kOutputs)
        texts.outputs.push_back(page.findChild<QLineEdit*>(name)->text());
    const auto* table = page.findChild<QTreeWidget*>("lvORequiredMer");
    for (int row = 0; row < table->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->topLevelItem(row)->text(column);
        texts.table.push_back(cells);
    }
    return texts;
}

// Alternates the typed target BER: each keystroke finds the MER every
// constellation needs for it and for the four standard targets, 55 root
// searches, and rewrites the outputs, the table's column and the plot's line.
void BM_QualityTargetKeystroke(benchmark::State& state)
{
    TfkvCATVQuality page;
    page.show();
    QLineEdit* target = page.findChild<QLineEdit*>("edTargetBer");
    const std::array<QString, 2> targets = {QStringLiteral("1e-6"), QStringLiteral("2e-7")};
    std::array<SheetTexts, 2> texts;
    for (int i = 0; i < 2; ++i) {
        target->setText(targets[i]);
        texts[i] = ReadTexts(page);
    }

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    std::vector<QLineEdit*> bareEdits;
    for (std::size_t i = 0; i < std::size(kOutputs); ++i) {
        bareEdits.push_back(new QLineEdit(&bare));
        layout->addWidget(bareEdits.back());
    }
    auto* bareTable = new QTreeWidget(&bare);
    bareTable->setColumnCount(static_cast<int>(texts[0].table.front().size()));
    for (const QStringList& cells : texts[0].table)
        new QTreeWidgetItem(bareTable, cells);
    layout->addWidget(bareTable);
    bare.show();
    QApplication::processEvents();

    int ours = 1; // the page shows the second target now
    int baseline = 0;
    CompareWithBaseline(
        state, 1.5, [&] { target->setText(targets[ours ^= 1]); },
        [&] {
            const SheetTexts& shown = texts[baseline ^= 1];
            for (std::size_t i = 0; i < bareEdits.size(); ++i)
                bareEdits[i]->setText(shown.outputs[i]);
            for (int row = 0; row < bareTable->topLevelItemCount(); ++row)
                for (int column = 0; column < bareTable->columnCount(); ++column)
                    bareTable->topLevelItem(row)->setText(column, shown.table[static_cast<std::size_t>(row)][column]);
        });
    if (ReadTexts(page).table != texts[ours].table)
        state.SkipWithError("the page did not show the expected texts");
}

} // namespace

BENCHMARK(BM_QualityTargetKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
