#include "core/analysis/blockmessages.h"

#include <iterator>

namespace kavlo {

// Both tables of names follow their enumerations, the IPv4 one after ip4btNone.
static_assert(std::size(kvstruct::kAllIPv4BlockNames) == ip4btLimitedBroadcast);
static_assert(std::size(kvstruct::kAllIPv6BlockNames) == ip6btSegmentRouting + 1);

const Message* IPv4BlockMessage(TIPv4BlockType type)
{
    if (type <= ip4btNone || type > ip4btLimitedBroadcast)
        return nullptr;
    return &kvstruct::kAllIPv4BlockNames[type - 1];
}

const Message& IPv6BlockMessage(TIPv6BlockType type)
{
    if (type < ip6btUnicast || type > ip6btSegmentRouting)
        return kvstruct::kAllIPv6BlockNames[0];
    return kvstruct::kAllIPv6BlockNames[type];
}

} // namespace kavlo
