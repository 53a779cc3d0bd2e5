#pragma once

#include "core/analysis/resultrow.h"
#include "core/net/ipv6decode.h"
#include "core/net/prefix.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavlo {

// The link-local prefix an interface identifier goes into unless told.
inline constexpr TIPv6Prefix kLinkLocalPrefix{{{0xFE, 0x80}}, 64};

// What kavlo-cli eui64 answers about a MAC address: its modified EUI-64
// interface identifier and the address that makes in a network.
struct TEui64Analysis {
    TMacAddress mac{};
    std::uint64_t interfaceId = 0;
    TIPv6Prefix prefix;
    TIPv6Address address;
};

// None when the text is no MAC address. The prefix is /64 or shorter.
std::optional<TEui64Analysis> AnalyzeEui64(std::string_view mac, const TIPv6Prefix& prefix);

void Eui64Rows(const TEui64Analysis& analysis, TRowTexts texts, TResultRows& rows);

} // namespace kavlo
