/*
 * Lists the first subnets of a given length inside a network and works out in 128-bit arithmetic
 * how many more follow.
 */
#include "core/analysis/ipv6subnetlist.h"

#include "core/net/split.h"
#include "core/net/uint128.h"

namespace kavlo {

std::optional<TIPv6SubnetList> ListIPv6Subnets(const TIPv6Prefix& prefix, std::uint8_t length)
{
    std::optional<TIPv6Subnets> subnets = Split(prefix, length);
    if (!subnets)
        return std::nullopt;
    TIPv6SubnetList list;
    list.network = Network(prefix);
    list.count = subnets->CountText().ToString();
    list.listed.reserve(kIPv6SubnetListLimit);
    while (list.listed.size() < kIPv6SubnetListLimit)
        if (const std::optional<TIPv6Prefix> next = subnets->Next())
            list.listed.push_back(*next);
        else
            break;
    // 2^bits subnets; 2^128 of them, a /0 into /128s, is one past what 128 bits hold.
    const int bits = length - prefix.length;
    // 2^10 is exactly the limit of 1024, so with 10 bits the list is full but nothing follows. The
    // 10 must change along with the limit.
    if (list.listed.size() == kIPv6SubnetListLimit && bits > 10) {
        // Holds the count less one, so that 2^128 fits and no shift by 128, which is undefined,
        // takes place. Taking off the limit less one evens that out: 11 bits give 2047 - 1023 =
        // 1024 left.
        const TUInt128 total = bits == 128 ? ~TUInt128{0} : (TUInt128{1} << bits) - 1;
        list.notListed = UInt128ToDecimal(total - (kIPv6SubnetListLimit - 1)).ToString();
    }
    return list;
}

TIPv6Address LastAddressOf(const TIPv6Prefix& subnet)
{
    // Setting all host bits of the network address gives its last address; for a /128 there are
    // none to set.
    return UInt128ToIPv6(IPv6ToUInt128(Network(subnet).address) | ~PrefixMask128(subnet.length));
}

} // namespace kavlo
