#include "pages/subnetitem.h"

#include "pages/subnetcells.h"

using namespace kavlo;

TSubnetItem::TSubnetItem(TIPv4Address network, TIPv4Address mask)
    : QTreeWidgetItem(UserType)
    , FNetwork(network)
    , FMask(mask)
{
    // Gives the row its three cells; what they show comes from data().
    setData(kSubnetColumnCount - 1, Qt::DisplayRole, QVariant());
}

QVariant TSubnetItem::data(int column, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QTreeWidgetItem::data(column, role);
    if (column < 0 || column >= kSubnetColumnCount)
        return {};
    return SubnetCell(SubnetOf(FNetwork, FMask), column);
}
