#include "gui/pages/subnetitem.h"

#include "core/net/ipv4subnettable.h"
#include "core/net/prefixtext.h"
#include "gui/kit/rowcopy.h"
#include "gui/kit/utf8text.h"

using namespace kavlo;

namespace {

QString AddressText(TIPv4Address address)
{
    return ToQString(IPv4ToText(address));
}

} // namespace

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
    // A row copied out says which network it is: the subnet with its length.
    if (role == kCopiedTextRole && column == colSubnet)
        return ToQString(IPv4PrefixToText({FNetwork, MaskToPrefix(FMask)}).View());
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QTreeWidgetItem::data(column, role);
    const TIPv4Subnet subnet = SubnetOf(FNetwork, FMask);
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
