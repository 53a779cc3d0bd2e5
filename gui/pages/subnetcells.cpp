#include "gui/pages/subnetcells.h"

#include "core/i18n/kvlang.h"
#include "gui/kit/utf8text.h"

#include <QLocale>

using namespace kavlo;

QStringList PrefixRowCells(const TIPv4SubnetRow& row)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return {
        ToQString(IPv4ToText(row.mask)),
        QString::number(row.prefixLength),
        QString::number(row.hostsPerNet),
        QString::number(row.subnets),
        QString::number(row.hosts),
        locale.toString(row.usablePercent, 'f', 2),
    };
}

QStringList LimitRowCells()
{
    return {QString(), ToQString(kvlang::LimitedTo(kSubnetListLimit)), QString()};
}
