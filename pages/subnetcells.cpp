#include "pages/subnetcells.h"

#include "core/kvlang.h"
#include "pagekit/utf8text.h"
#include "pages/subnetitem.h"

#include <QLocale>

using namespace kavlo;

namespace {

QString AddressText(TIPv4Address address)
{
    return ToQString(IPv4ToText(address));
}

} // namespace

QStringList PrefixRowCells(const TIPv4SubnetRow& row)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return {
        AddressText(row.mask),
        QString::number(row.prefixLength),
        QString::number(row.hostsPerNet),
        QString::number(row.subnets),
        QString::number(row.hosts),
        locale.toString(row.usablePercent, 'f', 2),
    };
}

QString SubnetCell(const TIPv4Subnet& subnet, int column)
{
    switch (column) {
    case colSubnet:
        return AddressText(subnet.network);
    case colRange:
        return AddressText(subnet.firstHost) + QStringLiteral(" - ") + AddressText(subnet.lastHost);
    case colBroadcast:
        return AddressText(subnet.broadcast);
    default:
        return {};
    }
}

QStringList SubnetCells(const TIPv4Subnet& subnet)
{
    QStringList cells;
    for (int column = 0; column < kSubnetColumnCount; ++column)
        cells << SubnetCell(subnet, column);
    return cells;
}

QStringList LimitRowCells()
{
    return {QString(), ToQString(kvlang::LimitedTo(kSubnetListLimit)), QString()};
}
