#pragma once

#include "core/kvstruct/ipv4subnettable.h"

#include <QString>
#include <QStringList>

// The texts of the subnet page's two lists. The checks that compare the page
// with the core's analysis read them from here too, so that they judge which
// rows are listed, not the wording of a cell.

// A row of the prefix table: mask, prefix length, hosts per subnet, subnets,
// hosts and the usable share in the regional notation.
QStringList PrefixRowCells(const kavlo::TIPv4SubnetRow& row);

// One cell of a subnet list row, by its TSubnetColumn; empty for another column.
QString SubnetCell(const kavlo::TIPv4Subnet& subnet, int column);
QStringList SubnetCells(const kavlo::TIPv4Subnet& subnet);

// The row that ends a list cut at its limit.
QStringList LimitRowCells();
