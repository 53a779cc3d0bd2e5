#pragma once

#include "core/net/ipv4blocks.h"
#include "core/net/ipv6blocks.h"

namespace kavlo {

// The message that names a block, for its identifier in JSON; none for an
// IPv4 address in no block.
const Message* IPv4BlockMessage(TIPv4BlockType type);
const Message& IPv6BlockMessage(TIPv6BlockType type);

} // namespace kavlo
