/*
 * Walks addresses one by one between two inclusive ends, lowest first. UsableHosts chooses the
 * ends for a network and the constructors put them in order; each Next() then returns the current
 * address and steps on.
 */
#include "core/net/hostsequence.h"

#include "core/net/ipv4hosts.h"

#include <algorithm>

namespace kavlo {

TIPv4AddressRun::TIPv4AddressRun(TIPv4Address a, TIPv4Address b)
    : next_(std::min(a.value, b.value))
    , end_(std::uint64_t{std::max(a.value, b.value)} + 1)
{
}

std::optional<TIPv4Address> TIPv4AddressRun::Next()
{
    // Equality is enough: next_ starts below end_ and grows by one, never past it.
    if (next_ == end_)
        return std::nullopt;
    return TIPv4Address{static_cast<std::uint32_t>(next_++)};
}

TIPv6AddressRun::TIPv6AddressRun(const TIPv6Address& a, const TIPv6Address& b)
    : next_(std::min(IPv6ToUInt128(a), IPv6ToUInt128(b)))
    , last_(std::max(IPv6ToUInt128(a), IPv6ToUInt128(b)))
{
}

std::optional<TIPv6Address> TIPv6AddressRun::Next()
{
    // The last address may be the family's last: the run stops by a flag,
    // not by a value one past it.
    if (done_)
        return std::nullopt;
    const TIPv6Address address = UInt128ToIPv6(next_);
    if (next_ == last_)
        done_ = true;
    else
        ++next_;
    return address;
}

TIPv4AddressRun UsableHosts(TIPv4Prefix prefix)
{
    prefix.length = std::min<std::uint8_t>(prefix.length, 32);
    return {IPv4FirstHost(prefix), IPv4LastHost(prefix)};
}

TIPv6AddressRun UsableHosts(const TIPv6Prefix& prefix)
{
    const TUInt128 first = IPv6ToUInt128(FirstAddress(prefix));
    // A /126 at ::4 runs from ::5 to ::7, while a /127 at ::4 keeps both ::4 and ::5.
    const bool anycastApart = prefix.length < 127;
    return {UInt128ToIPv6(anycastApart ? first + 1 : first), LastAddress(prefix)};
}

} // namespace kavlo
