#pragma once

#include "core/i18n/messages.h"
#include "core/net/ipv6address.h"

#include <cstdint>
#include <string_view>

namespace kavlo {

enum TIPv6BlockType {
    ip6btUnicast,
    ip6btLoopback,
    ip6btLinkLocal,
    ip6btUniqueLocal,
    ip6btIPv4Compatible,
    ip6btIPv4Mapped,
    ip6btSIIT,
    ip6bt6to4,
    ip6btTeredo,
    ip6btORCHID,
    ip6btBMWG,
    ip6btDocumentation,
    ip6btMulticast,
    ip6btUnspecified,
    ip6btNAT64,
    ip6btLocalNAT64,
    ip6btDiscardOnly,
    ip6btSegmentRouting,
};

namespace kvstruct {
inline constexpr Message rs_ip6_normal{"kvstruct.rs_ip6_normal", "Unicast"};
inline constexpr Message rs_ip6_loopback{"kvstruct.rs_ip6_loopback", "Loopback"};
inline constexpr Message rs_ip6_link_local{"kvstruct.rs_ip6_link_local", "Link Local"};
inline constexpr Message rs_ip6_ula{"kvstruct.rs_ip6_ula", "Unique local addresses"};
inline constexpr Message rs_ip6_ipv4{"kvstruct.rs_ip6_ipv4", "IPv4 Compatible"};
inline constexpr Message rs_ip6_ipv4_mapped{"kvstruct.rs_ip6_ipv4_mapped", "IPv4 Mapped"};
inline constexpr Message rs_ip6_siit{"kvstruct.rs_ip6_siit", "Stateless IP/ICMP Translation"};
inline constexpr Message rs_ip6_6_to_4{"kvstruct.rs_ip6_6_to_4", "6to4"};
inline constexpr Message rs_ip6_teredo{"kvstruct.rs_ip6_teredo", "Teredo tunneling"};
inline constexpr Message rs_ip6_orchid{"kvstruct.rs_ip6_orchid", "Overlay Routable Cryptographic Hash Identifiers"};
inline constexpr Message rs_ip6_bmwg{"kvstruct.rs_ip6_bmwg", "Benchmarking Methodology Working Group"};
inline constexpr Message rs_ip6_documentation{"kvstruct.rs_ip6_documentation", "Documentation"};
inline constexpr Message rs_ip6_multicast{"kvstruct.rs_ip6_multicast", "Multicast"};
inline constexpr Message rs_ip6_unspecified{"kvstruct.rs_ip6_unspecified", "Unspecified address"};
inline constexpr Message rs_ip6_nat64{"kvstruct.rs_ip6_nat64", "IPv4/IPv6 translation"};
inline constexpr Message rs_ip6_local_nat64{"kvstruct.rs_ip6_local_nat64", "Local-use IPv4/IPv6 translation"};
inline constexpr Message rs_ip6_discard_only{"kvstruct.rs_ip6_discard_only", "Discard-only"};
inline constexpr Message rs_ip6_segment_routing{"kvstruct.rs_ip6_segment_routing", "Segment Routing (SRv6) SIDs"};

// Every block name, for catalogue checks.
inline constexpr Message kAllIPv6BlockNames[] = {
    rs_ip6_normal,
    rs_ip6_loopback,
    rs_ip6_link_local,
    rs_ip6_ula,
    rs_ip6_ipv4,
    rs_ip6_ipv4_mapped,
    rs_ip6_siit,
    rs_ip6_6_to_4,
    rs_ip6_teredo,
    rs_ip6_orchid,
    rs_ip6_bmwg,
    rs_ip6_documentation,
    rs_ip6_multicast,
    rs_ip6_unspecified,
    rs_ip6_nat64,
    rs_ip6_local_nat64,
    rs_ip6_discard_only,
    rs_ip6_segment_routing,
};
} // namespace kvstruct

// Sets bit n (1 is the top bit of byte 0); a number outside 1 to 128 changes nothing.
void IPv6SetBit(TIPv6Address& address, std::uint8_t bit, bool state);

// Every bit after the first prefixLength cleared, or set; 128 and above keep the address.
TIPv6Address IPv6NetworkStart(const TIPv6Address& address, std::uint8_t prefixLength);
TIPv6Address IPv6NetworkEnd(const TIPv6Address& address, std::uint8_t prefixLength);

// True when the address lies in the block and its network is no larger than the block.
bool IPv6InBlock(
    const TIPv6Address& address, std::uint8_t prefixLength, std::string_view blockText, std::uint8_t blockLength);

// The first block, in the table's order, that holds the whole network; ip6btUnicast for none.
TIPv6BlockType IPv6BlockType(const TIPv6Address& address, std::uint8_t prefixLength);

// The current text of the block's name.
std::string_view IPv6BlockTypeName(TIPv6BlockType blockType);

} // namespace kavlo
