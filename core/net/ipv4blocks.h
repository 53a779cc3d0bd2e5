#pragma once

#include "core/i18n/messages.h"
#include "core/net/ipv4address.h"

#include <bit>
#include <cstdint>
#include <string_view>

namespace kavlo {

enum TIPv4BlockType {
    ip4btNone,
    ip4btPrivateAddress,
    ip4btLoopback,
    ip4btLinkLocal,
    ip4btMulticast,
    ip4bt6to4,
    ip4btSAS,
    ip4btThisNetwork,
    ip4btProtocolAssignments,
    ip4btDocumentation,
    ip4btBenchmarking,
    ip4btReserved,
    ip4btLimitedBroadcast,
};

namespace kvstruct {
inline constexpr Message rs_ip4_bt_private_address{"kvstruct.rs_ip4_bt_private_address", "Private address"};
inline constexpr Message rs_ip4_bt_loopback{"kvstruct.rs_ip4_bt_loopback", "Loopback"};
inline constexpr Message rs_ip4_bt_link_local{"kvstruct.rs_ip4_bt_link_local", "Link Local"};
inline constexpr Message rs_ip4_bt_multicast{"kvstruct.rs_ip4_bt_multicast", "Multicast"};
inline constexpr Message rs_ip4_bt_6_to_4{"kvstruct.rs_ip4_bt_6_to_4", "IPv6 to IPv4 relay"};
inline constexpr Message rs_ip4_bt_sas{"kvstruct.rs_ip4_bt_sas", "Shared Address Space"};
inline constexpr Message rs_ip4_bt_this_network{"kvstruct.rs_ip4_bt_this_network", "This network"};
inline constexpr Message rs_ip4_bt_protocol_assignments{
    "kvstruct.rs_ip4_bt_protocol_assignments", "IETF Protocol Assignments"};
inline constexpr Message rs_ip4_bt_documentation{"kvstruct.rs_ip4_bt_documentation", "Documentation"};
inline constexpr Message rs_ip4_bt_benchmarking{"kvstruct.rs_ip4_bt_benchmarking", "Benchmarking"};
inline constexpr Message rs_ip4_bt_reserved{"kvstruct.rs_ip4_bt_reserved", "Reserved"};
inline constexpr Message rs_ip4_bt_limited_broadcast{"kvstruct.rs_ip4_bt_limited_broadcast", "Limited broadcast"};

// Every IPv4 block name, for catalogue checks.
inline constexpr Message kAllIPv4BlockNames[] = {
    rs_ip4_bt_private_address,
    rs_ip4_bt_loopback,
    rs_ip4_bt_link_local,
    rs_ip4_bt_multicast,
    rs_ip4_bt_6_to_4,
    rs_ip4_bt_sas,
    rs_ip4_bt_this_network,
    rs_ip4_bt_protocol_assignments,
    rs_ip4_bt_documentation,
    rs_ip4_bt_benchmarking,
    rs_ip4_bt_reserved,
    rs_ip4_bt_limited_broadcast,
};
} // namespace kvstruct

// "A" to "E" from the leading bits of the first octet: the class is the
// number of leading one-bits, 0 is A, 1 is B, ... 4 or more is E.
constexpr char AddressClass(TIPv4Address address)
{
    constexpr char kClassLetters[] = "ABCDE";
    const int leadingOnes = std::countl_one(Octet(address, 0));
    return kClassLetters[leadingOnes < 4 ? leadingOnes : 4];
}

// The block that holds the whole network of Address under Mask.
TIPv4BlockType IPv4BlockType(TIPv4Address address, TIPv4Address mask);

// The current text of the block's name; empty for ip4btNone.
std::string_view IPv4BlockTypeName(TIPv4BlockType blockType);

inline constexpr std::int64_t kHostCountSingleHost = -1;
inline constexpr std::int64_t kHostCountPointToPoint = -2;

// Usable hosts, or one of the two negative codes above for /32 and /31.
constexpr std::int64_t HostCount(TIPv4Address mask)
{
    const std::uint32_t hostBits = ~mask.value;
    if (hostBits == 0)
        return kHostCountSingleHost;
    if (hostBits == 1)
        return kHostCountPointToPoint;
    return static_cast<std::int64_t>(hostBits) - 1;
}
std::int64_t InverseMaskValue(TIPv4Address mask);
// The /30 networks that fit in the network; 0 for /31 and /32.
constexpr std::int64_t SubnetCount(TIPv4Address mask)
{
    const std::uint8_t prefixLength = MaskToPrefix(mask);
    return prefixLength <= 30 ? std::int64_t{1} << (30 - prefixLength) : 0;
}

} // namespace kavlo
