#pragma once

// moc cannot parse the standard headers the core pulls in.
#ifndef Q_MOC_RUN
#include "core/analysis/ipv4subnetanalysis.h"
#include "core/analysis/resultrow.h"
#endif

#include <QWidget>

#include <memory>

class QItemSelection;
class QTreeWidgetItem;

namespace Ui {
class TfkvIPv4Subnets;
}

// Which row of the prefix table a range shown from elsewhere chooses: the
// block itself, or its finest division.
enum TSubnetDivision { sdBlock, sdFinest };

// IPv4 / Subnets: the smallest block holding a range, how it divides into
// equal subnets, and the subnets of the chosen division.
class TfkvIPv4Subnets : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv4Subnets(QWidget* parent = nullptr);
    ~TfkvIPv4Subnets() override;

    // Writes the range into the inputs, as if typed, then chooses the row of
    // `division`; a range without a table chooses none.
    void ShowRange(kavlo::TIPv4Address first, kavlo::TIPv4Address last, TSubnetDivision division);

    // Change of either range input; Sender is the input, or null at creation.
    void edIPFromChange(QObject* Sender);
    // A row of the prefix table gained or lost the selection.
    void ListView1SelectItem(QObject* Sender, QTreeWidgetItem* Item, bool Selected);

private:
    void ClearLists();
    void FillPrefixTable(const kavlo::TIPv4CoveringBlock& block);
    void ReportSelectionChange(const QItemSelection& selected, const QItemSelection& deselected);

    std::unique_ptr<Ui::TfkvIPv4Subnets> ui;
    // True while ListView1 holds a prefix table; row selections are ignored otherwise.
    bool FTableValid = false;
    // The network of the block holding the range: the first subnet listed.
    kavlo::TIPv4Address FBaseAddress;
    // The block and the list of blocks of the range, as shown.
    kavlo::TResultRows FRows;
};
