#pragma once

#include "core/net/ipv4address.h"
#include "core/net/ipv4subnettable.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace kavlo {

// The smallest CIDR block that holds a range.
struct TIPv4CoveringBlock {
    TIPv4Address network;
    int prefixLength = 0;
};

// Empty when the first address lies above the last: such a range is not swapped.
std::optional<TIPv4CoveringBlock> CoveringBlock(TIPv4Address from, TIPv4Address to);

// The rows of the prefix table: every prefix length from the block's down
// to /30. None when the block is a /31 or /32.
int SubnetRowCount(const TIPv4CoveringBlock& block);
// Row `index`, 0 being the block's own prefix length.
TIPv4SubnetRow SubnetRow(const TIPv4CoveringBlock& block, int index);

// The subnets of one row, walked one after the other without a list.
class TIPv4SubnetSequence {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TIPv4Subnet;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TIPv4Subnet;

        iterator() = default;
        iterator(TIPv4Address network, TIPv4Address mask, std::int64_t index)
            : FNetwork(network)
            , FMask(mask)
            , FIndex(index)
        {
        }

        TIPv4Subnet operator*() const { return SubnetOf(FNetwork, FMask); }
        iterator& operator++()
        {
            FNetwork = NextSubnet(FNetwork, FMask);
            ++FIndex;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.FIndex == b.FIndex; }

    private:
        TIPv4Address FNetwork;
        TIPv4Address FMask;
        std::int64_t FIndex = 0;
    };

    TIPv4SubnetSequence(TIPv4Address first, TIPv4Address mask, std::int64_t count)
        : FFirst(first)
        , FMask(mask)
        , FCount(count < 0 ? 0 : count)
    {
    }

    iterator begin() const { return {FFirst, FMask, 0}; }
    iterator end() const { return {FFirst, FMask, FCount}; }
    std::int64_t size() const { return FCount; }

private:
    TIPv4Address FFirst;
    TIPv4Address FMask;
    std::int64_t FCount;
};

// Every subnet of `row`, from the block's network up.
TIPv4SubnetSequence SubnetsOf(const TIPv4CoveringBlock& block, const TIPv4SubnetRow& row);

} // namespace kavlo
