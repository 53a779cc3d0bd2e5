#pragma once

#include "core/net/prefix.h"
#include "core/net/shorttext.h"

#include <cstddef>

namespace kavlo {

// RFC 5952: lower case, the first longest run of two or more zero groups as
// "::", hexadecimal groups throughout (a mapped address too): ::ffff:c000:201.
TShortText IPv6ToRfc5952Text(const TIPv6Address& address);

// The room PutIPv6Rfc5952Text takes: eight groups of four digits and their
// colons, the last colon past the longest text.
inline constexpr std::size_t kRfc5952RoomBytes = 40;

// The same text written at `at`, which has kRfc5952RoomBytes of room; gives
// where it ends. A writer with room of its own copies no text.
char* PutIPv6Rfc5952Text(char* at, const TIPv6Address& address);

// Eight groups of four lower-case digits: 2001:0db8:0000:...:0001.
TShortText IPv6ToExplodedText(const TIPv6Address& address);
// The room PutIPv6ExplodedText takes: eight groups of four digits and their
// colons, the last colon past the text.
inline constexpr std::size_t kExplodedRoomBytes = 8 * 5;
// The same text written at `at`, which has kExplodedRoomBytes of room; gives
// where it ends.
char* PutIPv6ExplodedText(char* at, const TIPv6Address& address);

// Dotted decimal, as IPv4ToText, without allocating.
TShortText IPv4ToShortText(TIPv4Address address);

// "a.b.c.d/nn" and "rfc5952/nn" with the address as held (host bits kept).
TShortText IPv4PrefixToText(TIPv4Prefix prefix);
TShortText IPv6PrefixToText(const TIPv6Prefix& prefix);
TShortText IPPrefixToText(const TIPPrefix& prefix);

} // namespace kavlo
