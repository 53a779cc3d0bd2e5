#pragma once

#include "core/net/prefix.h"
#include "core/net/uint128.h"

#include <cstdint>
#include <optional>

namespace kavlo {

// The smallest exact list of CIDR blocks that covers a range, in address
// order, one block per Next() without building the list.
class TIPv4RangeBlocks {
public:
    // The next block, or none after the last.
    std::optional<TIPv4Prefix> Next();

private:
    friend std::optional<TIPv4RangeBlocks> Deaggregate(TIPv4Address first, TIPv4Address last);
    TIPv4RangeBlocks(TIPv4Address first, TIPv4Address last);

    std::uint64_t next_; // 64 bits, so a range ending at 255.255.255.255 ends
    std::uint64_t end_; // one past the range
};

class TIPv6RangeBlocks {
public:
    std::optional<TIPv6Prefix> Next();

private:
    friend std::optional<TIPv6RangeBlocks> Deaggregate(const TIPv6Address& first, const TIPv6Address& last);
    TIPv6RangeBlocks(const TIPv6Address& first, const TIPv6Address& last);

    TUInt128 next_;
    TUInt128 last_;
    bool done_ = false;
};

// The blocks from first to last inclusive; none when first lies above last.
std::optional<TIPv4RangeBlocks> Deaggregate(TIPv4Address first, TIPv4Address last);
std::optional<TIPv6RangeBlocks> Deaggregate(const TIPv6Address& first, const TIPv6Address& last);

} // namespace kavlo
