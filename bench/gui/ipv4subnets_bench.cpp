#include "bench/ratio.h"
#include "gui/pages/kvipv4subnets.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

QList<QStringList> ShownTexts(const QTreeWidget* list)
{
    const QAbstractItemModel* model = list->model();
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        rows << texts;
    }
    return rows;
}

// The longest listing: the /30 row of the whole address space, 1024 subnets
// and the limit row, beside a bare list filled with the same texts.
struct WholeSpaceListing {
    TfkvIPv4Subnets page;
    QTreeWidget* prefixTable = nullptr;
    QTreeWidget* subnetList = nullptr;
    QTreeWidgetItem* finestRow = nullptr;
    QList<QStringList> texts;
    QTreeWidget bare;

    WholeSpaceListing()
    {
        page.resize(429, 378);
        page.show();
        page.findChild<QLineEdit*>("edIPFrom")->setText("0.0.0.0");
        page.findChild<QLineEdit*>("edIPTo")->setText("255.255.255.255");
        prefixTable = page.findChild<QTreeWidget*>("ListView1");
        subnetList = page.findChild<QTreeWidget*>("ListView2");
        finestRow = prefixTable->topLevelItem(prefixTable->topLevelItemCount() - 1);
        ListOurs();
        texts = ShownTexts(subnetList);

        bare.setColumnCount(3);
        bare.resize(subnetList->size());
        bare.show();
    }

    void ListOurs() { page.ListView1SelectItem(prefixTable, finestRow, true); }

    void ListBare()
    {
        bare.clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(texts.size());
        for (const QStringList& row : texts)
            items.append(new QTreeWidgetItem(row));
        bare.addTopLevelItems(items);
    }
};

void BM_SubnetListingWholeSpaceBy30(benchmark::State& state)
{
    WholeSpaceListing listing;
    if (listing.texts.size() != 1025) {
        state.SkipWithError("the listing does not have 1025 rows");
        return;
    }
    CompareWithBaseline(
        state, 1.25, [&] { listing.ListOurs(); }, [&] { listing.ListBare(); });
}
BENCHMARK(BM_SubnetListingWholeSpaceBy30)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same, each list painted once after the fill, as the user sees it.
void BM_SubnetListingWholeSpaceBy30Painted(benchmark::State& state)
{
    WholeSpaceListing listing;
    if (listing.texts.size() != 1025) {
        state.SkipWithError("the listing does not have 1025 rows");
        return;
    }
    CompareWithBaseline(
        state, 1.25,
        [&] {
            listing.ListOurs();
            listing.subnetList->viewport()->repaint();
        },
        [&] {
            listing.ListBare();
            listing.bare.viewport()->repaint();
        });
}
BENCHMARK(BM_SubnetListingWholeSpaceBy30Painted)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
