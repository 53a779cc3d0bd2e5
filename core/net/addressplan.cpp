#include "core/net/addressplan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>

namespace kavlo {
namespace {

// The free space as blocks by length, a buddy system: taking room splits the
// lowest free block big enough and frees the halves not taken. Every free
// block's buddy holds something placed, so the free blocks are the largest
// aligned ones and, read in address order, the fewest CIDR blocks.
class TFreeBlocks {
public:
    TFreeBlocks(int width, TPlanBlock parent)
        : width_(width)
    {
        Free(parent.length, parent.start);
    }

    // The lowest free aligned block of `length`, taken; none without room.
    std::optional<TPlanBlock> Take(std::uint8_t length, std::uint8_t parentLength)
    {
        if (length < parentLength || length > width_)
            return std::nullopt;
        // The lowest start among the lengths that have free blocks, without
        // a branch a length: which one wins is as good as random.
        int found = -1;
        TUInt128 best = 0;
        for (std::size_t word = parentLength / 64u; word <= length / 64u; ++word) {
            std::uint64_t bits = nonEmpty_[word];
            if (word == parentLength / 64u)
                bits &= ~std::uint64_t{0} << (parentLength % 64);
            if (word == length / 64u && length % 64 != 63)
                bits &= (std::uint64_t{1} << (length % 64 + 1)) - 1;
            for (; bits != 0; bits &= bits - 1) {
                const int l = static_cast<int>(word * 64) + std::countr_zero(bits);
                const TUInt128 start = lowest_[static_cast<std::size_t>(l)];
                const bool lower = (found < 0) | (start < best);
                best = lower ? start : best;
                found = lower ? l : found;
            }
        }
        if (found < 0)
            return std::nullopt;
        auto& starts = free_[static_cast<std::size_t>(found)];
        const TUInt128 start = starts.front();
        std::pop_heap(starts.begin(), starts.end(), std::greater<>());
        starts.pop_back();
        if (starts.empty())
            nonEmpty_[static_cast<std::size_t>(found) / 64] &= ~(std::uint64_t{1} << (found % 64));
        else
            lowest_[static_cast<std::size_t>(found)] = starts.front();
        for (int l = found + 1; l <= length; ++l)
            Free(l, start + (TUInt128{1} << (width_ - l)));
        return TPlanBlock{start, length};
    }

    std::vector<TPlanBlock> InAddressOrder() const
    {
        std::vector<TPlanBlock> blocks;
        for (std::size_t l = 0; l < free_.size(); ++l)
            for (const TUInt128 start : free_[l])
                blocks.push_back({start, static_cast<std::uint8_t>(l)});
        std::sort(blocks.begin(), blocks.end());
        return blocks;
    }

private:
    void Free(int length, TUInt128 start)
    {
        auto& starts = free_[static_cast<std::size_t>(length)];
        starts.push_back(start);
        std::push_heap(starts.begin(), starts.end(), std::greater<>());
        lowest_[static_cast<std::size_t>(length)] = starts.front();
        nonEmpty_[static_cast<std::size_t>(length) / 64] |= std::uint64_t{1} << (length % 64);
    }

    int width_;
    // The free starts of each length, as heaps of the lowest first: a plan
    // of thousands of needs takes and frees blocks thousands of times.
    std::array<std::vector<TUInt128>, 129> free_;
    // Each heap's lowest start beside the others, for the search across lengths.
    std::array<TUInt128, 129> lowest_{};
    // Which lengths have free blocks, a bit each: a plan has few at a time,
    // and the search skips the others.
    std::array<std::uint64_t, 3> nonEmpty_{};
};

// Places needs that come largest first. Each block's size divides the sizes
// of those before it, so they pack from the parent's start with no gap: the
// lowest free aligned address is always the end of the last one, and what is
// left is the one range after it. A linear pass, where the buddy system
// would search its free lengths for every need.
void PackInOrder(int width, const std::vector<std::uint8_t>& needLengths, const std::vector<std::size_t>& turn,
    TAddressPlan& plan, TAddressCount& needed)
{
    TUInt128 next = plan.parent.start;
    TAddressCount room = plan.parentSize;
    for (const std::size_t need : turn) {
        const std::uint8_t length = needLengths[need];
        if (length > width) {
            plan.unplaced.push_back(need);
            continue;
        }
        const TAddressCount size = BlockSize(width, length);
        needed = needed + size;
        if (length < plan.parent.length || room < size) {
            plan.unplaced.push_back(need);
            continue;
        }
        plan.placed.push_back({need, {next, length}});
        plan.used = plan.used + size;
        room = SaturatingDifference(room, size);
        // Wraps to 0 only once ::/0 is full, when nothing follows.
        next += size.low;
    }
    std::sort(plan.unplaced.begin(), plan.unplaced.end());
    // The rest of the parent as the fewest CIDR blocks: at each address the
    // largest block aligned there that still fits.
    while (room != TAddressCount{}) {
        const int aligned = next == 0 ? width : std::min(width, CountTrailingZeros(next));
        const int fits = room.high != 0 ? 128 : 127 - CountLeadingZeros(room.low);
        const int bits = std::min(aligned, fits);
        plan.left.push_back({next, static_cast<std::uint8_t>(width - bits)});
        room = SaturatingDifference(room, PowerOfTwoCount(bits));
        next += bits == 128 ? TUInt128{0} : TUInt128{1} << bits;
    }
}

} // namespace

TAddressPlan PlanAddresses(int width, TPlanBlock parent, const std::vector<std::uint8_t>& needLengths, TPlanOrder order)
{
    TAddressPlan plan;
    plan.width = width;
    plan.parent = parent;
    plan.parentSize = BlockSize(width, parent.length);

    std::vector<std::size_t> turn(needLengths.size());
    if (order == poLargestFirst) {
        // By length, equal lengths in the order given: a counting sort, as
        // there are only 129 lengths.
        std::array<std::size_t, 257> starts{};
        for (const std::uint8_t length : needLengths)
            ++starts[length + 1u];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (std::size_t need = 0; need < needLengths.size(); ++need)
            turn[starts[needLengths[need]]++] = need;
    } else {
        std::iota(turn.begin(), turn.end(), std::size_t{0});
    }
    plan.placed.reserve(needLengths.size());

    TAddressCount needed;
    if (order == poLargestFirst) {
        PackInOrder(width, needLengths, turn, plan, needed);
        plan.shortBy = SaturatingDifference(needed, plan.parentSize);
        return plan;
    }
    TFreeBlocks free(width, parent);
    for (const std::size_t need : turn) {
        const std::uint8_t length = needLengths[need];
        if (length <= width)
            needed = needed + BlockSize(width, length);
        if (const auto block = free.Take(length, parent.length)) {
            plan.placed.push_back({need, *block});
            plan.used = plan.used + BlockSize(width, length);
        } else {
            plan.unplaced.push_back(need);
        }
    }
    std::sort(plan.unplaced.begin(), plan.unplaced.end());
    plan.left = free.InAddressOrder();
    plan.shortBy = SaturatingDifference(needed, plan.parentSize);
    return plan;
}

std::optional<std::uint8_t> IPv4NeedLength(std::uint64_t hosts, bool pointToPoint)
{
    if (hosts == 0)
        return std::nullopt;
    if (pointToPoint && hosts <= 2)
        return static_cast<std::uint8_t>(hosts == 1 ? 32 : 31);
    // 2^n - 2 >= hosts: n bits hold hosts + 1, and a block has at least 2.
    const int bits = std::max(2, static_cast<int>(std::bit_width(hosts + 1)));
    if (hosts == ~std::uint64_t{0} || bits > 32)
        return std::nullopt;
    return static_cast<std::uint8_t>(32 - bits);
}

std::optional<std::uint8_t> IPv6NeedLengthFor64s(TUInt128 networks)
{
    if (networks == 0 || networks > (TUInt128{1} << 64))
        return std::nullopt;
    const int bits = networks == 1 ? 0 : 128 - CountLeadingZeros(networks - 1);
    return static_cast<std::uint8_t>(64 - bits);
}

} // namespace kavlo
