#include "core/net/ipv6blocks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

namespace kavlo {
namespace {

struct IPv6Block {
    TIPv6BlockType type;
    std::string_view address;
    std::uint8_t prefixLength;
};

// Searched in this order, which is not the enumeration's: loopback and the
// unspecified address lie inside the IPv4-compatible block and must win for
// ::1/128 and ::/128.
constexpr IPv6Block kIPv6Blocks[] = {
    {ip6btLoopback, "::1", 128}, // RFC 4291, section 2.5.3
    {ip6btUnspecified, "::", 128}, // RFC 4291, section 2.5.2
    {ip6btLinkLocal, "fe80::", 10}, // RFC 4291, section 2.5.6
    {ip6btUniqueLocal, "fc00::", 7}, // RFC 4193
    {ip6btIPv4Compatible, "::", 96}, // RFC 4291, section 2.5.5.1 (deprecated)
    {ip6btIPv4Mapped, "::ffff:0:0", 96}, // RFC 4291, section 2.5.5.2
    {ip6btSIIT, "::ffff:0:0:0", 96}, // RFC 2765, section 2.1
    {ip6bt6to4, "2002::", 16}, // RFC 3056
    {ip6btORCHID, "2001:10::", 28}, // RFC 4843, deprecated by RFC 7343
    {ip6btBMWG, "2001:2::", 48}, // RFC 5180
    {ip6btTeredo, "2001::", 32}, // RFC 4380
    {ip6btDocumentation, "2001:db8::", 32}, // RFC 3849
    {ip6btMulticast, "ff00::0", 8}, // RFC 4291, section 2.7
    // Later rows hold no address of the rows above.
    {ip6btNAT64, "64:ff9b::", 96}, // RFC 6052
    {ip6btLocalNAT64, "64:ff9b:1::", 48}, // RFC 8215
    {ip6btDiscardOnly, "100::", 64}, // RFC 6666
    {ip6btORCHID, "2001:20::", 28}, // ORCHIDv2, RFC 7343
    {ip6btDocumentation, "3fff::", 20}, // RFC 9637
    {ip6btSegmentRouting, "5f00::", 16}, // RFC 9602
};

// Indexed by TIPv6BlockType.
constexpr const Message* kIPv6BlockNames[] = {
    &kvstruct::rs_ip6_normal,
    &kvstruct::rs_ip6_loopback,
    &kvstruct::rs_ip6_link_local,
    &kvstruct::rs_ip6_ula,
    &kvstruct::rs_ip6_ipv4,
    &kvstruct::rs_ip6_ipv4_mapped,
    &kvstruct::rs_ip6_siit,
    &kvstruct::rs_ip6_6_to_4,
    &kvstruct::rs_ip6_teredo,
    &kvstruct::rs_ip6_orchid,
    &kvstruct::rs_ip6_bmwg,
    &kvstruct::rs_ip6_documentation,
    &kvstruct::rs_ip6_multicast,
    &kvstruct::rs_ip6_unspecified,
    &kvstruct::rs_ip6_nat64,
    &kvstruct::rs_ip6_local_nat64,
    &kvstruct::rs_ip6_discard_only,
    &kvstruct::rs_ip6_segment_routing,
};
static_assert(std::size(kIPv6BlockNames) == ip6btSegmentRouting + 1);

// The address as two 64-bit halves, the first one high: compared and
// masked as numbers, a batch line's block lookup is a few instructions.
struct THalves {
    std::uint64_t high;
    std::uint64_t low;
};

// The bytes of an address are in network order, the first one highest.
std::uint64_t FromNetworkOrder(std::uint64_t value)
{
    if constexpr (std::endian::native == std::endian::little)
        return __builtin_bswap64(value);
    else
        return value;
}

THalves Halves(const TIPv6Address& address)
{
    THalves halves;
    std::memcpy(&halves.high, address.bytes.data(), 8);
    std::memcpy(&halves.low, address.bytes.data() + 8, 8);
    return {FromNetworkOrder(halves.high), FromNetworkOrder(halves.low)};
}

TIPv6Address FromHalves(THalves halves)
{
    TIPv6Address address;
    const std::uint64_t high = FromNetworkOrder(halves.high);
    const std::uint64_t low = FromNetworkOrder(halves.low);
    std::memcpy(address.bytes.data(), &high, 8);
    std::memcpy(address.bytes.data() + 8, &low, 8);
    return address;
}

bool LessOrEqual(THalves a, THalves b)
{
    return a.high < b.high || (a.high == b.high && a.low <= b.low);
}

// The host bits of a prefix length (a length above 128 has none).
THalves HostMask(std::uint8_t prefixLength)
{
    const unsigned length = std::min<unsigned>(prefixLength, 128);
    const std::uint64_t all = ~std::uint64_t{0};
    if (length >= 64)
        return {0, length == 128 ? 0 : all >> (length - 64)};
    return {length == 0 ? all : all >> length, all};
}

// The network part is copied, every later bit forced to `hostBit`.
TIPv6Address FillHostBits(const TIPv6Address& address, std::uint8_t prefixLength, bool hostBit)
{
    const THalves halves = Halves(address);
    const THalves host = HostMask(prefixLength);
    if (hostBit)
        return FromHalves({halves.high | host.high, halves.low | host.low});
    return FromHalves({halves.high & ~host.high, halves.low & ~host.low});
}

} // namespace

void IPv6SetBit(TIPv6Address& address, std::uint8_t bit, bool state)
{
    if (bit < 1 || bit > 128)
        return;
    const auto weight = static_cast<std::uint8_t>(0x80u >> ((bit - 1) % 8));
    std::uint8_t& byte = address.bytes[(bit - 1) / 8];
    byte = state ? byte | weight : byte & ~weight;
}

TIPv6Address IPv6NetworkStart(const TIPv6Address& address, std::uint8_t prefixLength)
{
    return FillHostBits(address, prefixLength, false);
}

TIPv6Address IPv6NetworkEnd(const TIPv6Address& address, std::uint8_t prefixLength)
{
    return FillHostBits(address, prefixLength, true);
}

bool IPv6InBlock(
    const TIPv6Address& address, std::uint8_t prefixLength, std::string_view blockText, std::uint8_t blockLength)
{
    const TIPv6Address block = TextToIPv6(blockText);
    return IPv6LessOrEqual(IPv6NetworkStart(block, blockLength), address)
           && IPv6LessOrEqual(address, IPv6NetworkEnd(block, blockLength)) && prefixLength >= blockLength;
}

TIPv6BlockType IPv6BlockType(const TIPv6Address& address, std::uint8_t prefixLength)
{
    // IPv6InBlock for every block, with each block's range read from its
    // text once: a batch asks a million times.
    struct TBlockRange {
        THalves first;
        THalves last;
    };
    struct TBlockRanges {
        std::array<TBlockRange, std::size(kIPv6Blocks)> ranges;
        // Whether any block holds addresses of this first byte: most
        // addresses lie in none, and one look answers for them.
        std::array<bool, 256> firstBytes;
    };
    static const TBlockRanges blocks = [] {
        TBlockRanges made{};
        for (std::size_t i = 0; i < made.ranges.size(); ++i) {
            const TIPv6Address block = TextToIPv6(kIPv6Blocks[i].address);
            const TBlockRange range{Halves(IPv6NetworkStart(block, kIPv6Blocks[i].prefixLength)),
                Halves(IPv6NetworkEnd(block, kIPv6Blocks[i].prefixLength))};
            made.ranges[i] = range;
            for (std::uint64_t byte = range.first.high >> 56; byte <= range.last.high >> 56; ++byte)
                made.firstBytes[byte] = true;
        }
        return made;
    }();
    const THalves halves = Halves(address);
    if (!blocks.firstBytes[halves.high >> 56])
        return ip6btUnicast;
    for (std::size_t i = 0; i < blocks.ranges.size(); ++i)
        if (LessOrEqual(blocks.ranges[i].first, halves) && LessOrEqual(halves, blocks.ranges[i].last)
            && prefixLength >= kIPv6Blocks[i].prefixLength)
            return kIPv6Blocks[i].type;
    return ip6btUnicast;
}

std::string_view IPv6BlockTypeName(TIPv6BlockType blockType)
{
    const auto index = static_cast<std::size_t>(blockType);
    if (index >= std::size(kIPv6BlockNames))
        return {};
    return Text(*kIPv6BlockNames[index]);
}

} // namespace kavlo
