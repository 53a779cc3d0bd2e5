#pragma once

#include "core/net/ipv4address.h"

#include <cstdint>
#include <string>

namespace kavlo {

// In the order of the analyzer's radio items, so an item index converts directly.
enum TIPv4Notation { ntIP, ntDEC, ntHEX, ntBIN };

std::string IPv4ToHexText(TIPv4Address address);
std::string IPv4ToBinText(TIPv4Address address);

// Both give the empty text for an index outside 0 to 3 (no item selected).
std::string FormatIPv4(TIPv4Address address, int notation);
std::string FormatIPv4Count(std::int64_t count, int notation);

} // namespace kavlo
