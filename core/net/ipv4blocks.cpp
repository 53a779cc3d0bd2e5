#include "core/net/ipv4blocks.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kavlo {
namespace {

struct IPv4Block {
    std::string_view network;
    std::uint8_t prefixLength;
    TIPv4BlockType type;
};

// Searched in this order; the first block that holds the whole network wins.
// Each row cites where the block is reserved (collected in the IANA IPv4
// Special-Purpose Address Registry, RFC 6890).
constexpr IPv4Block kIPv4Blocks[] = {
    {"10.0.0.0", 8, ip4btPrivateAddress}, // RFC 1918
    {"172.16.0.0", 12, ip4btPrivateAddress}, // RFC 1918
    {"192.168.0.0", 16, ip4btPrivateAddress}, // RFC 1918
    {"127.0.0.0", 8, ip4btLoopback}, // RFC 1122, section 3.2.1.3
    {"224.0.0.0", 4, ip4btMulticast}, // RFC 5771
    {"169.254.0.0", 16, ip4btLinkLocal}, // RFC 3927
    {"192.88.99.0", 24, ip4bt6to4}, // RFC 3068, deprecated by RFC 7526
    {"100.64.0.0", 10, ip4btSAS}, // RFC 6598
    // Later rows hold no address of the rows above.
    {"0.0.0.0", 8, ip4btThisNetwork}, // RFC 791, section 3.2; RFC 1122, section 3.2.1.3
    {"192.0.0.0", 24, ip4btProtocolAssignments}, // RFC 6890, section 2.1
    {"192.0.2.0", 24, ip4btDocumentation}, // RFC 5737 (TEST-NET-1)
    {"198.51.100.0", 24, ip4btDocumentation}, // RFC 5737 (TEST-NET-2)
    {"203.0.113.0", 24, ip4btDocumentation}, // RFC 5737 (TEST-NET-3)
    {"198.18.0.0", 15, ip4btBenchmarking}, // RFC 2544
    {"255.255.255.255", 32, ip4btLimitedBroadcast}, // RFC 919, RFC 8190; before the block that holds it
    {"240.0.0.0", 4, ip4btReserved}, // RFC 1112, section 4
};

// Indexed by TIPv4BlockType, ip4btNone first.
constexpr const Message* kIPv4BlockNames[] = {
    nullptr,
    &kvstruct::rs_ip4_bt_private_address,
    &kvstruct::rs_ip4_bt_loopback,
    &kvstruct::rs_ip4_bt_link_local,
    &kvstruct::rs_ip4_bt_multicast,
    &kvstruct::rs_ip4_bt_6_to_4,
    &kvstruct::rs_ip4_bt_sas,
    &kvstruct::rs_ip4_bt_this_network,
    &kvstruct::rs_ip4_bt_protocol_assignments,
    &kvstruct::rs_ip4_bt_documentation,
    &kvstruct::rs_ip4_bt_benchmarking,
    &kvstruct::rs_ip4_bt_reserved,
    &kvstruct::rs_ip4_bt_limited_broadcast,
};
static_assert(std::size(kIPv4BlockNames) == ip4btLimitedBroadcast + 1);

// The rows' first and last addresses, read once, and the first octets any
// row holds: a batch tests the blocks for every answer, and most addresses
// lie in none.
struct TIPv4BlockRange {
    TIPv4Address first;
    TIPv4Address last;
};

struct TIPv4BlockRanges {
    std::array<TIPv4BlockRange, std::size(kIPv4Blocks)> rows{};
    std::array<bool, 256> firstOctetInSomeRow{};
};

const TIPv4BlockRanges& BlockRanges()
{
    static const auto ranges = [] {
        TIPv4BlockRanges read;
        for (std::size_t i = 0; i < read.rows.size(); ++i) {
            const TIPv4Address network = TextToIPv4(kIPv4Blocks[i].network);
            const TIPv4Address mask = PrefixToMask(kIPv4Blocks[i].prefixLength);
            read.rows[i] = {NetworkAddress(network, mask), BroadcastAddress(network, mask)};
            for (unsigned octet = Octet(read.rows[i].first, 0); octet <= Octet(read.rows[i].last, 0); ++octet)
                read.firstOctetInSomeRow[octet] = true;
        }
        return read;
    }();
    return ranges;
}

} // namespace

TIPv4BlockType IPv4BlockType(TIPv4Address address, TIPv4Address mask)
{
    const TIPv4BlockRanges& ranges = BlockRanges();
    if (!ranges.firstOctetInSomeRow[Octet(address, 0)])
        return ip4btNone;
    const std::uint8_t prefixLength = MaskToPrefix(mask);
    for (std::size_t i = 0; i < std::size(kIPv4Blocks); ++i) {
        const IPv4Block& block = kIPv4Blocks[i];
        const TIPv4BlockRange& row = ranges.rows[i];
        if (prefixLength >= block.prefixLength && row.first <= address && address <= row.last)
            return block.type;
    }
    return ip4btNone;
}

std::string_view IPv4BlockTypeName(TIPv4BlockType blockType)
{
    const auto index = static_cast<std::size_t>(blockType);
    if (index >= std::size(kIPv4BlockNames) || !kIPv4BlockNames[index])
        return {};
    return Text(*kIPv4BlockNames[index]);
}

std::int64_t InverseMaskValue(TIPv4Address mask)
{
    return static_cast<std::int64_t>(~mask.value);
}

} // namespace kavlo
