#pragma once

#include "core/prefixes/prefix.h"
#include "core/prefixes/shorttext.h"
#include "core/prefixes/uint128.h"

#include <optional>

namespace kavlo {

// The reverse-DNS names of a network, without a trailing dot: one name when
// the length lies on a boundary (octets for in-addr.arpa, nibbles for
// ip6.arpa), else the zones one boundary down (four for an IPv4 /22).
class TReverseZones {
public:
    // A length beyond the family's width counts as the width.
    explicit TReverseZones(TIPv4Prefix prefix);
    explicit TReverseZones(const TIPv6Prefix& prefix);

    // 1 to 128 names.
    unsigned Count() const { return count_; }
    std::optional<TShortText> Next();

private:
    TReverseZones(unsigned length, TUInt128 network, unsigned width, unsigned unitBits);

    TUInt128 network_; // in the low bits of the family's width
    unsigned width_; // 32 or 128
    unsigned unitBits_; // 8 or 4
    unsigned units_; // labels before the suffix
    unsigned count_;
    unsigned taken_ = 0;
};

} // namespace kavlo
