#pragma once

#include "core/net/addresscount.h"
#include "core/net/uint128.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kavlo {

// One aligned block of a plan, in either family: `start` is the address as a
// number (IPv4 in the low 32 bits), `length` its prefix length.
struct TPlanBlock {
    TUInt128 start = 0;
    std::uint8_t length = 0;

    friend constexpr auto operator<=>(const TPlanBlock&, const TPlanBlock&) = default;
};

// The order in which needs are placed: largest first (equal sizes in the
// order given), or the order given.
enum TPlanOrder {
    poLargestFirst,
    poKeepOrder,
};

struct TPlacedNeed {
    std::size_t need = 0; // index into the needs as given
    TPlanBlock block;

    friend bool operator==(const TPlacedNeed&, const TPlacedNeed&) = default;
};

// Where each need went inside the parent block, and what is left.
struct TAddressPlan {
    int width = 32; // 32 or 128 address bits
    TPlanBlock parent;
    // In the order placed (for largest first: by size, then as given).
    std::vector<TPlacedNeed> placed;
    // The needs that found no room, as given.
    std::vector<std::size_t> unplaced;
    // The free space as the fewest CIDR blocks, in address order.
    std::vector<TPlanBlock> left;
    TAddressCount parentSize;
    TAddressCount used;
    // How many addresses all the needs together take beyond the parent's; 0
    // when they would fit (in the order given, room can still be cut up).
    TAddressCount shortBy;
};

// Places each need, a block length, at the lowest free address aligned to
// its size. `parent.start` must have its host bits clear and `width` be 32
// or 128; needs shorter than the parent (or longer than `width`) find no room.
TAddressPlan PlanAddresses(
    int width, TPlanBlock parent, const std::vector<std::uint8_t>& needLengths, TPlanOrder order);

// The block length an IPv4 need of `hosts` usable hosts takes: 2^n - 2 hosts
// in a /(32-n), and where point-to-point links are asked for a /31 holds two
// (RFC 3021) and a /32 one. None for 0 hosts or more than any block holds.
std::optional<std::uint8_t> IPv4NeedLength(std::uint64_t hosts, bool pointToPoint);

// The block length of `networks` /64 networks, rounded up to a power of two;
// none for 0 or more than 2^64.
std::optional<std::uint8_t> IPv6NeedLengthFor64s(TUInt128 networks);

// The number of addresses in a block of `length` in a family of `width` bits.
inline TAddressCount BlockSize(int width, std::uint8_t length)
{
    return PowerOfTwoCount(width - length);
}

} // namespace kavlo
