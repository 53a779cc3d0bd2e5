/*
 * Computes unique local IPv6 prefixes and private IPv4 blocks from bits the caller supplies,
 * keeping no state. The two IPv6 functions undo each other for the low 40 bits of an ID. The IPv4
 * draw reduces the random number to an index over the blocks of all three networks, then walks the
 * table again in the same order to find its block.
 */
#include "core/net/randomblocks.h"

#include "core/net/uint128.h"

#include <array>

namespace kavlo {
namespace {

constexpr std::uint64_t kGlobalIdMask = (std::uint64_t{1} << 40) - 1;

struct TPrivateBlock {
    std::uint32_t network;
    std::uint8_t length;
};

constexpr std::array<TPrivateBlock, 3> kPrivateBlocks = {{
    {0x0A000000, 8}, // 10.0.0.0/8
    {0xAC100000, 12}, // 172.16.0.0/12
    {0xC0A80000, 16}, // 192.168.0.0/16
}};

// How many blocks of `length` the private block holds.
constexpr std::uint64_t BlocksOf(const TPrivateBlock& block, std::uint8_t length)
{
    return length < block.length ? 0 : std::uint64_t{1} << (length - block.length);
}

} // namespace

TIPv6Prefix UniqueLocalPrefix(std::uint64_t globalId)
{
    const TUInt128 value = (TUInt128{0xFD} << 120) | (TUInt128{globalId & kGlobalIdMask} << 80);
    return {UInt128ToIPv6(value), 48};
}

std::uint64_t UniqueLocalGlobalId(const TIPv6Prefix& prefix)
{
    return static_cast<std::uint64_t>(IPv6ToUInt128(prefix.address) >> 80) & kGlobalIdMask;
}

std::optional<TIPv4Prefix> PrivateIPv4Block(std::uint8_t length, std::uint64_t random)
{
    // Below 8 no network holds a block, so the total would be zero and the remainder undefined;
    // above 32 the shift by 32 - length would be negative.
    if (length < 8 || length > 32)
        return std::nullopt;
    std::uint64_t total = 0;
    for (const TPrivateBlock& block : kPrivateBlocks)
        total += BlocksOf(block, length);
    // At most 2^24 + 2^20 + 2^16 blocks: the bias of the remainder is below
    // 2^-39.
    std::uint64_t index = random % total;
    for (const TPrivateBlock& block : kPrivateBlocks) {
        const std::uint64_t count = BlocksOf(block, length);
        if (index < count) {
            const auto offset = static_cast<std::uint32_t>(index << (32 - length));
            return TIPv4Prefix{{block.network + offset}, length};
        }
        index -= count;
    }
    return std::nullopt;
}

} // namespace kavlo
