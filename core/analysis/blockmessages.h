#pragma once

#include "core/analysis/resultrow.h"
#include "core/net/ipv4blocks.h"
#include "core/net/ipv6blocks.h"

namespace kavlo {

// The message that names a block, for its identifier in JSON; none for an
// IPv4 address in no block.
const Message* IPv4BlockMessage(TIPv4BlockType type);
const Message& IPv6BlockMessage(TIPv6BlockType type);

// A block's name as looked up, as a row's value: a batch in the program's
// own language copies it into JSON as it is, and escapes a translation.
TStaticText BlockNameText(const Message& block);

} // namespace kavlo
