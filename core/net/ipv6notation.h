#pragma once

#include "core/net/ipv6address.h"

#include <string>

namespace kavlo {

// In the order of the analyzer's radio items, so an item index converts
// directly. The last is the form kavlo-cli writes, which canonical text is
// expected to be.
enum TIPv6Notation { ntExpanded, ntAlternative, ntCompressed, ntRfc5952 };

// The first three write upper-case digits and never a dotted IPv4 tail.

// Eight groups of four digits: 2001:0DB8:0000:0000:0000:0000:0000:0001.
std::string IPv6ToExpandedText(const TIPv6Address& address);
// Eight groups without leading zeros: 2001:DB8:0:0:0:0:0:1.
std::string IPv6ToAlternativeText(const TIPv6Address& address);
// The leftmost longest run of zero groups, even a lone one, as "::": 2001:DB8::1.
std::string IPv6ToCompressedText(const TIPv6Address& address);

// RFC 5952: lower case, a lone zero group never shortened: 2001:db8:0:1::1.
std::string IPv6ToRfc5952String(const TIPv6Address& address);

// The address in the notation of a radio item; empty for an index outside 0 to 3.
std::string FormatIPv6(const TIPv6Address& address, int notation);

} // namespace kavlo
