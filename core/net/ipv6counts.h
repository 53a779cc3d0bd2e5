#pragma once

#include "core/net/shorttext.h"

#include <cstdint>
#include <optional>

namespace kavlo {

// The exact number of addresses of a length 0 to 128, in decimal (2^128 for /0).
TShortText IPv6AddressCountText(std::uint8_t length);

// The number of /64 networks in a length 0 to 64, in decimal; none when longer.
std::optional<TShortText> IPv6Subnet64CountText(std::uint8_t length);

} // namespace kavlo
