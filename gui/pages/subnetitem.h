#pragma once

#include "core/net/ipv4address.h"

#include <QTreeWidgetItem>

enum TSubnetColumn { colSubnet, colRange, colBroadcast, kSubnetColumnCount };

// A row of the subnet list that makes its texts when they are shown or read:
// of a thousand subnets only the few on screen are ever written out.
class TSubnetItem final : public QTreeWidgetItem {
public:
    TSubnetItem(kavlo::TIPv4Address network, kavlo::TIPv4Address mask);

    QVariant data(int column, int role) const override;

private:
    kavlo::TIPv4Address FNetwork;
    kavlo::TIPv4Address FMask;
};
