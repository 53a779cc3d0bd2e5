#pragma once

#include "core/net/prefix.h"
#include "core/net/uint128.h"

#include <cstdint>
#include <optional>

namespace kavlo {

// Every address from one end to the other, in address order, one per
// Next(): a /8 or a /64 is walked without a list of it.
class TIPv4AddressRun {
public:
    // The ends in either order.
    TIPv4AddressRun(TIPv4Address a, TIPv4Address b);
    std::optional<TIPv4Address> Next();

private:
    std::uint64_t next_;
    std::uint64_t end_; // one past the last
};

class TIPv6AddressRun {
public:
    TIPv6AddressRun(const TIPv6Address& a, const TIPv6Address& b);
    std::optional<TIPv6Address> Next();

private:
    TUInt128 next_;
    TUInt128 last_;
    bool done_ = false;
};

// The usable hosts of a network. IPv4: all but network and broadcast, both
// addresses of a /31 (RFC 3021) and the one of a /32, as the host count has
// them. IPv6 has no broadcast, but the first address is the Subnet-Router
// anycast (RFC 4291), no host's; a /127 is a link of two (RFC 6164) and a
// /128 its one address.
TIPv4AddressRun UsableHosts(TIPv4Prefix prefix);
TIPv6AddressRun UsableHosts(const TIPv6Prefix& prefix);

} // namespace kavlo
