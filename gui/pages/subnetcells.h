#pragma once

#include "core/net/ipv4subnettable.h"

#include <QString>
#include <QStringList>

// The texts of the subnet page's rows made at once (a subnet's own row makes
// its texts when shown, see TSubnetItem). The checks that compare the page
// with the core's analysis read them from here too, so that they judge which
// rows are listed, not the wording of a cell.

// A row of the prefix table: mask, prefix length, hosts per subnet, subnets,
// hosts and the usable share in the regional notation.
QStringList PrefixRowCells(const kavlo::TIPv4SubnetRow& row);

// The row that ends a list cut at its limit.
QStringList LimitRowCells();
