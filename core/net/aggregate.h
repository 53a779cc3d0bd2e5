#pragma once

#include "core/net/prefix.h"

#include <cstddef>
#include <span>
#include <vector>

namespace kavlo {

// Rewrites the prefixes in place into the smallest list of prefixes that
// covers exactly the same addresses (host bits are cleared first) and returns
// how many it kept at the front, in address order. One sort and one pass.
std::size_t Aggregate(std::span<TIPv4Prefix> prefixes);
std::size_t Aggregate(std::span<TIPv6Prefix> prefixes);

// Collects prefixes of both families, then aggregates each on its own.
class TPrefixAggregator {
public:
    void Add(const TIPPrefix& prefix);
    void Add(TIPv4Prefix prefix) { ipv4_.push_back(prefix); }
    void Add(const TIPv6Prefix& prefix) { ipv6_.push_back(prefix); }

    // Aggregates what was added; the spans below then hold the result.
    void Aggregate();
    std::span<const TIPv4Prefix> IPv4() const { return ipv4_; }
    std::span<const TIPv6Prefix> IPv6() const { return ipv6_; }

private:
    std::vector<TIPv4Prefix> ipv4_;
    std::vector<TIPv6Prefix> ipv6_;
};

} // namespace kavlo
