/*
 * Cuts an inclusive address range into CIDR blocks, lowest address first. Deaggregate turns away a
 * reversed range and otherwise hands out a walker, whose Next() takes the widest block that both
 * the alignment of its position and the rest of the range allow, then moves past it.
 */
#include "core/net/deaggregate.h"

#include <algorithm>
#include <bit>

namespace kavlo {

TIPv4RangeBlocks::TIPv4RangeBlocks(TIPv4Address first, TIPv4Address last)
    : next_(first.value)
    , end_(std::uint64_t{last.value} + 1)
{
}

std::optional<TIPv4Prefix> TIPv4RangeBlocks::Next()
{
    if (next_ >= end_)
        return std::nullopt;
    // The largest block that starts here, aligned, and ends inside the range.
    const int alignment = next_ == 0 ? 32 : std::countr_zero(next_);
    const int fits = std::bit_width(end_ - next_) - 1;
    const int hostBits = std::min(alignment, fits);
    const TIPv4Prefix block{{static_cast<std::uint32_t>(next_)}, static_cast<std::uint8_t>(32 - hostBits)};
    next_ += std::uint64_t{1} << hostBits;
    return block;
}

TIPv6RangeBlocks::TIPv6RangeBlocks(const TIPv6Address& first, const TIPv6Address& last)
    : next_(IPv6ToUInt128(first))
    , last_(IPv6ToUInt128(last))
{
}

std::optional<TIPv6Prefix> TIPv6RangeBlocks::Next()
{
    if (done_)
        return std::nullopt;
    const TUInt128 remaining = last_ - next_; // one less than the addresses left
    const int alignment = CountTrailingZeros(next_);
    // 2^fits - 1 <= remaining; the whole space is left only from :: to its end.
    const int fits = remaining == ~TUInt128{0} ? 128 : 127 - CountLeadingZeros(remaining + 1);
    const int hostBits = std::min(alignment, fits);
    const TIPv6Prefix block{UInt128ToIPv6(next_), static_cast<std::uint8_t>(128 - hostBits)};
    // One shifted by 128 does not fit in 128 bits, so the whole space takes its mask directly.
    const TUInt128 blockLast = next_ + (hostBits == 128 ? ~TUInt128{0} : (TUInt128{1} << hostBits) - 1);
    // Stepping past the highest address would wrap to zero, so a flag ends the walk.
    if (blockLast == last_)
        done_ = true;
    else
        next_ = blockLast + 1;
    return block;
}

std::optional<TIPv4RangeBlocks> Deaggregate(TIPv4Address first, TIPv4Address last)
{
    if (last < first)
        return std::nullopt;
    return TIPv4RangeBlocks(first, last);
}

std::optional<TIPv6RangeBlocks> Deaggregate(const TIPv6Address& first, const TIPv6Address& last)
{
    if (last < first)
        return std::nullopt;
    return TIPv6RangeBlocks(first, last);
}

} // namespace kavlo
