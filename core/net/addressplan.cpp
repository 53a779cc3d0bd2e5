#include "core/net/addressplan.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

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
        free_[parent.length].insert(parent.start);
    }

    // The lowest free aligned block of `length`, taken; none without room.
    std::optional<TPlanBlock> Take(std::uint8_t length, std::uint8_t parentLength)
    {
        if (length < parentLength || length > width_)
            return std::nullopt;
        int found = -1;
        for (int l = parentLength; l <= length; ++l) {
            const auto& starts = free_[static_cast<std::size_t>(l)];
            if (!starts.empty() && (found < 0 || *starts.begin() < *free_[static_cast<std::size_t>(found)].begin()))
                found = l;
        }
        if (found < 0)
            return std::nullopt;
        auto& starts = free_[static_cast<std::size_t>(found)];
        const TUInt128 start = *starts.begin();
        starts.erase(starts.begin());
        for (int l = found + 1; l <= length; ++l)
            free_[static_cast<std::size_t>(l)].insert(start + (TUInt128{1} << (width_ - l)));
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
    int width_;
    std::array<std::set<TUInt128>, 129> free_;
};

} // namespace

TAddressPlan PlanAddresses(int width, TPlanBlock parent, const std::vector<std::uint8_t>& needLengths, TPlanOrder order)
{
    TAddressPlan plan;
    plan.width = width;
    plan.parent = parent;
    plan.parentSize = BlockSize(width, parent.length);

    std::vector<std::size_t> turn(needLengths.size());
    std::iota(turn.begin(), turn.end(), std::size_t{0});
    if (order == poLargestFirst)
        std::stable_sort(
            turn.begin(), turn.end(), [&](std::size_t a, std::size_t b) { return needLengths[a] < needLengths[b]; });

    TFreeBlocks free(width, parent);
    TAddressCount needed;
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
    for (int length = 30; length >= 0; --length)
        if ((std::uint64_t{1} << (32 - length)) - 2 >= hosts)
            return static_cast<std::uint8_t>(length);
    return std::nullopt;
}

std::optional<std::uint8_t> IPv6NeedLengthFor64s(TUInt128 networks)
{
    if (networks == 0 || networks > (TUInt128{1} << 64))
        return std::nullopt;
    const int bits = networks == 1 ? 0 : 128 - CountLeadingZeros(networks - 1);
    return static_cast<std::uint8_t>(64 - bits);
}

} // namespace kavlo
