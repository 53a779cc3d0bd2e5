/*
 * Turns a prefix length into an exact decimal count by passing the number of free bits to
 * PowerOfTwoDecimal.
 */
#include "core/net/ipv6counts.h"

#include "core/net/uint128.h"

namespace kavlo {

TShortText IPv6AddressCountText(std::uint8_t length)
{
    // Capping the length at 128 keeps the exponent from going negative, so 200 counts one address.
    return PowerOfTwoDecimal(128 - (length > 128 ? 128 : length));
}

std::optional<TShortText> IPv6Subnet64CountText(std::uint8_t length)
{
    if (length > 64)
        return std::nullopt;
    return PowerOfTwoDecimal(64 - length);
}

} // namespace kavlo
