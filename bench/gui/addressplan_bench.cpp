// The plan sheet's keystroke with a hundred needs against the bare cost of
// showing its rows.
#include "bench/ratio.h"
#include "gui/pages/kvaddressplan.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>

namespace {

QList<QStringList> ShownTexts(const QTreeWidget* list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list->columnCount(); ++column)
            texts << list->topLevelItem(row)->text(column);
        rows << texts;
    }
    return rows;
}

struct ShownPlan {
    QString parent;
    QList<QStringList> plan;
    QList<QStringList> left;
    QString used;
    QString room;
};

ShownPlan ReadPlan(const TfkvAddressPlan& page)
{
    return {page.findChild<QLineEdit*>("edIParent")->text(), ShownTexts(page.findChild<QTreeWidget*>("lvOPlan")),
        ShownTexts(page.findChild<QTreeWidget*>("lvOLeft")), page.findChild<QLineEdit*>("edOUsed")->text(),
        page.findChild<QLineEdit*>("edORoom")->text()};
}

void Fill(QTreeWidget& list, const QList<QStringList>& rows)
{
    list.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows)
        items.append(new QTreeWidgetItem(row));
    list.addTopLevelItems(items);
}

// A hundred needs of 1 to 200 hosts in 10.0.0.0/16, one keystroke of the
// parent retyped between `parents`: every keystroke reads every need and
// plans again, and rewrites what changed.
void ComparePlanKeystroke(benchmark::State& state, const std::array<QString, 2>& parents)
{
    TfkvAddressPlan page(pfIPv4);
    page.resize(429, 380);
    page.show();
    QString needs;
    for (int i = 0; i < 100; ++i)
        needs += QStringLiteral("net%1\t%2\n").arg(i).arg(1 + i * 37 % 200);
    page.PasteNeeds(needs);
    QLineEdit* parent = page.findChild<QLineEdit*>("edIParent");
    std::array<ShownPlan, 2> shown;
    for (int i = 0; i < 2; ++i) {
        parent->setText(parents[i]);
        shown[i] = ReadPlan(page);
    }

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    auto* barePlan = new QTreeWidget(&bare);
    barePlan->setColumnCount(static_cast<int>(shown[0].plan.front().size()));
    auto* bareLeft = new QTreeWidget(&bare);
    auto* bareParent = new QLineEdit(&bare);
    auto* bareUsed = new QLineEdit(&bare);
    auto* bareRoom = new QLineEdit(&bare);
    for (QWidget* control : std::initializer_list<QWidget*>{bareParent, barePlan, bareLeft, bareUsed, bareRoom})
        layout->addWidget(control);
    bare.resize(page.size());
    bare.show();
    QApplication::processEvents();

    int ours = 1; // the page shows the second parent now; the first keystroke goes back to the first
    int baseline = 0;
    CompareWithBaseline(
        state, 1.5, [&] { parent->setText(parents[ours ^= 1]); },
        [&] {
            const ShownPlan& texts = shown[baseline ^= 1];
            bareParent->setText(texts.parent);
            Fill(*barePlan, texts.plan);
            Fill(*bareLeft, texts.left);
            bareUsed->setText(texts.used);
            bareRoom->setText(texts.room);
        });
    const ShownPlan now = ReadPlan(page);
    if (now.plan != shown[ours].plan || now.plan.size() != 100)
        state.SkipWithError("the page did not show the expected plan");
}

// The length's last digit, /16 and /17: the needs stay where they were, the
// blocks left and the map change.
void BM_PlanParentKeystroke100Needs(benchmark::State& state)
{
    ComparePlanKeystroke(state, {QStringLiteral("10.0.0.0/16"), QStringLiteral("10.0.0.0/17")});
}

// A digit of the address, 10.0.0.0/16 and 10.1.0.0/16: every row of the
// plan, every block left and the map change.
void BM_PlanParentAddressKeystroke100Needs(benchmark::State& state)
{
    ComparePlanKeystroke(state, {QStringLiteral("10.0.0.0/16"), QStringLiteral("10.1.0.0/16")});
}

} // namespace

BENCHMARK(BM_PlanParentKeystroke100Needs)->UseManualTime();
BENCHMARK(BM_PlanParentAddressKeystroke100Needs)->UseManualTime();
