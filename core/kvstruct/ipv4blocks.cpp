#include "core/kvstruct/ipv4blocks.h"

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
};

// The rows' first and last addresses, read once: a batch tests the blocks
// for every answer.
struct TIPv4BlockRange {
    TIPv4Address first;
    TIPv4Address last;
};

const std::array<TIPv4BlockRange, std::size(kIPv4Blocks)>& BlockRanges()
{
    static const auto ranges = [] {
        std::array<TIPv4BlockRange, std::size(kIPv4Blocks)> read{};
        for (std::size_t i = 0; i < read.size(); ++i) {
            const TIPv4Address network = TextToIPv4(kIPv4Blocks[i].network);
            const TIPv4Address mask = PrefixToMask(kIPv4Blocks[i].prefixLength);
            read[i] = {NetworkAddress(network, mask), BroadcastAddress(network, mask)};
        }
        return read;
    }();
    return ranges;
}

} // namespace

char AddressClass(TIPv4Address address)
{
    // The class is the number of leading one-bits of the first octet: 0 is A, 1 is B, ... 4 or more is E.
    constexpr char kClassLetters[] = "ABCDE";
    const int leadingOnes = std::countl_one(Octet(address, 0));
    return kClassLetters[std::min(leadingOnes, 4)];
}

TIPv4BlockType IPv4BlockType(TIPv4Address address, TIPv4Address mask)
{
    const std::uint8_t prefixLength = MaskToPrefix(mask);
    const auto& ranges = BlockRanges();
    for (std::size_t i = 0; i < std::size(kIPv4Blocks); ++i) {
        const IPv4Block& block = kIPv4Blocks[i];
        if (prefixLength >= block.prefixLength && ranges[i].first <= address && address <= ranges[i].last)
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

std::int64_t HostCount(TIPv4Address mask)
{
    const std::uint32_t hostBits = ~mask.value;
    if (hostBits == 0)
        return kHostCountSingleHost;
    if (hostBits == 1)
        return kHostCountPointToPoint;
    return static_cast<std::int64_t>(hostBits) - 1;
}

std::int64_t InverseMaskValue(TIPv4Address mask)
{
    return static_cast<std::int64_t>(~mask.value);
}

std::int64_t SubnetCount(TIPv4Address mask)
{
    const std::uint8_t prefixLength = MaskToPrefix(mask);
    return prefixLength <= 30 ? std::int64_t{1} << (30 - prefixLength) : 0;
}

} // namespace kavlo
