#include "core/net/aggregate.h"

#include "core/net/uint128.h"

#include <algorithm>
#include <cstring>

namespace kavlo {
namespace {

// One family's prefix as plain numbers, so the pass below is written once.
template <typename Bits>
struct Block {
    Bits first;
    unsigned length;
};

// Sorted blocks go onto a stack kept at the front of the same storage: a
// block inside the top is dropped, and two halves of one block on top are
// replaced by it. What stays is the unique smallest cover.
template <typename Prefix, typename Bits, unsigned Width, typename ToBlock, typename FromBlock>
std::size_t Collapse(std::span<Prefix> prefixes, ToBlock toBlock, FromBlock fromBlock)
{
    const auto hostMask = [](unsigned length) -> Bits { return length >= Width ? Bits{0} : ~Bits{0} >> length; };
    std::size_t kept = 0;
    for (const Prefix& prefix : prefixes) {
        Block<Bits> block = toBlock(prefix);
        if (kept > 0) {
            const Block<Bits> top = toBlock(prefixes[kept - 1]);
            if (block.first <= (top.first | hostMask(top.length))) {
                if (block.length >= top.length)
                    continue;
                --kept; // cannot happen after sorting, but a wider block would win
            }
        }
        while (kept > 0 && block.length > 0) {
            const Block<Bits> below = toBlock(prefixes[kept - 1]);
            const Bits half = hostMask(block.length - 1) ^ hostMask(block.length);
            if (below.length != block.length || (below.first & half) != 0 || (below.first | half) != block.first)
                break;
            block = {below.first, block.length - 1};
            --kept;
        }
        prefixes[kept++] = fromBlock(block);
    }
    return kept;
}

// The address as two big-endian halves, for a cheap sort key.
struct IPv6Key {
    std::uint64_t high;
    std::uint64_t low;
};

IPv6Key KeyOf(const TIPv6Address& address)
{
    std::uint64_t high;
    std::uint64_t low;
    std::memcpy(&high, address.bytes.data(), 8);
    std::memcpy(&low, address.bytes.data() + 8, 8);
    if constexpr (std::endian::native == std::endian::little) {
        high = __builtin_bswap64(high);
        low = __builtin_bswap64(low);
    }
    return {high, low};
}

} // namespace

std::size_t Aggregate(std::span<TIPv4Prefix> prefixes)
{
    for (TIPv4Prefix& prefix : prefixes)
        prefix = Network({prefix.address, std::min<std::uint8_t>(prefix.length, 32)});
    std::sort(prefixes.begin(), prefixes.end());
    return Collapse<TIPv4Prefix, std::uint32_t, 32>(
        prefixes,
        [](TIPv4Prefix p) {
            return Block<std::uint32_t>{p.address.value, p.length};
        },
        [](Block<std::uint32_t> b) {
            return TIPv4Prefix{{b.first}, static_cast<std::uint8_t>(b.length)};
        });
}

std::size_t Aggregate(std::span<TIPv6Prefix> prefixes)
{
    for (TIPv6Prefix& prefix : prefixes) {
        const TUInt128 bits = IPv6ToUInt128(prefix.address) & PrefixMask128(prefix.length > 128 ? 128 : prefix.length);
        prefix = {UInt128ToIPv6(bits), prefix.length > 128 ? std::uint8_t{128} : prefix.length};
    }
    std::sort(prefixes.begin(), prefixes.end(), [](const TIPv6Prefix& a, const TIPv6Prefix& b) {
        const IPv6Key ka = KeyOf(a.address);
        const IPv6Key kb = KeyOf(b.address);
        if (ka.high != kb.high)
            return ka.high < kb.high;
        if (ka.low != kb.low)
            return ka.low < kb.low;
        return a.length < b.length;
    });
    return Collapse<TIPv6Prefix, TUInt128, 128>(
        prefixes,
        [](const TIPv6Prefix& p) {
            return Block<TUInt128>{IPv6ToUInt128(p.address), p.length};
        },
        [](const Block<TUInt128>& b) {
            return TIPv6Prefix{UInt128ToIPv6(b.first), static_cast<std::uint8_t>(b.length)};
        });
}

void TPrefixAggregator::Add(const TIPPrefix& prefix)
{
    if (const auto* ipv4 = std::get_if<TIPv4Prefix>(&prefix))
        Add(*ipv4);
    else
        Add(std::get<TIPv6Prefix>(prefix));
}

void TPrefixAggregator::Aggregate()
{
    ipv4_.resize(kavlo::Aggregate(std::span<TIPv4Prefix>(ipv4_)));
    ipv6_.resize(kavlo::Aggregate(std::span<TIPv6Prefix>(ipv6_)));
}

} // namespace kavlo
