#pragma once

#include "core/prefixes/prefix.h"
#include "core/prefixes/shorttext.h"
#include "core/prefixes/uint128.h"

#include <cstddef>
#include <optional>
#include <string_view>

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
    // The next name, held here until the next call.
    std::optional<std::string_view> Next();

private:
    TReverseZones(unsigned length, TUInt128 network, unsigned width, unsigned unitBits);

    // The zones differ only in their first label: the rest of the name is
    // built once, at the end of name_, and each name written in front of it,
    // as a batch asks for millions of names.
    char name_[TShortText::kCapacity + 1];
    std::size_t restStart_; // where the labels after the first begin in name_
    unsigned firstLabel_ = 0; // the first zone's first label
    unsigned unitBits_; // 8 or 4
    bool hasFirstLabel_; // false for a /0
    unsigned count_;
    unsigned taken_ = 0;
};

} // namespace kavlo
