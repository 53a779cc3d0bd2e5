// The prefix reader and the address tools on what it accepts: no crash, and
// an accepted text is written as a prefix that reads back to the same value;
// its network deaggregates and aggregates to itself, and splits into the
// aligned subnets of the new length, in order, that cover exactly it.
#include "core/net/aggregate.h"
#include "core/net/deaggregate.h"
#include "core/net/ipv6decode.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/net/reversezones.h"
#include "core/net/split.h"
#include "core/net/uint128.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace kavlo;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The address right after `address`, by the number it spells.
TIPv4Address After(TIPv4Address address)
{
    return {address.value + 1u};
}
TIPv6Address After(const TIPv6Address& address)
{
    return UInt128ToIPv6(IPv6ToUInt128(address) + 1);
}

template <typename Prefix>
void CheckTools(const Prefix& prefix)
{
    const Prefix network = Network(prefix);
    auto blocks = Deaggregate(FirstAddress(prefix), LastAddress(prefix));
    Require(blocks.has_value());
    const auto block = blocks->Next();
    Require(block && *block == network && !blocks->Next());

    Prefix single[] = {prefix, network};
    Require(Aggregate(std::span<Prefix>(single)) == 1 && single[0] == network);

    TReverseZones zones(prefix);
    unsigned names = 0;
    while (zones.Next())
        ++names;
    Require(names == zones.Count());

    const auto length = static_cast<std::uint8_t>(std::min<int>(prefix.length + 3, sizeof(prefix.address) * 8));
    auto subnets = Split(prefix, length);
    Require(subnets.has_value());
    // Each starts where the one before ended, on a boundary of its own
    // length; the first at the network, the last ends with it.
    int count = 0;
    auto expectedStart = FirstAddress(prefix);
    auto lastEnd = expectedStart;
    while (const auto subnet = subnets->Next()) {
        Require(++count <= 8 && subnet->length == length);
        Require(subnet->address == expectedStart && Network(*subnet) == *subnet);
        lastEnd = LastAddress(*subnet);
        expectedStart = After(lastEnd);
    }
    Require(count == 1 << (length - prefix.length) && lastEnd == LastAddress(prefix));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TPrefixRead<TIPPrefix> read = ReadIPPrefix(text);
    Require(ReadIPPrefix(text).error == read.error);
    if (!read)
        return 0;
    const TShortText written = IPPrefixToText(read.value);
    const TPrefixRead<TIPPrefix> again = ReadIPPrefix(written.View());
    Require(again && again.value == read.value);
    std::visit([](const auto& prefix) { CheckTools(prefix); }, read.value);
    if (const auto* ipv6 = std::get_if<TIPv6Prefix>(&read.value))
        DecodeIPv6(ipv6->address, *ipv6);
    return 0;
}
