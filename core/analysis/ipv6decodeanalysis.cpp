#include "core/analysis/ipv6decodeanalysis.h"

#include "core/analysis/captions.h"
#include "core/net/prefixtext.h"
#include "core/numbers/hexdigits.h"

#include <string>

namespace kavlo {
namespace {

std::string FlagsText(std::uint16_t flags)
{
    std::string text = "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
        text.push_back(kLowerHexDigits[(flags >> shift) & 0xF]);
    return text;
}

TResultRow IPv4Row(const Message& caption, std::string_view key, const std::optional<TIPv4Address>& value)
{
    if (!value)
        return {caption, key, std::monostate{}, {}};
    return {caption, key, *value, IPv4ToShortText(*value).ToString()};
}

} // namespace

TIPv6DecodeAnalysis AnalyzeIPv6Decode(const TIPv6Address& address, const TIPv6Prefix& nat64Prefix)
{
    return {address, DecodeIPv6(address, nat64Prefix)};
}

bool CarriesNothing(const TIPv6Embedded& e)
{
    return !e.ipv4Mapped && !e.ipv4Compatible && !e.siit && !e.sixToFour && !e.teredo && !e.nat64 && !e.isatap
           && !e.mac;
}

TResultRows IPv6DecodeRows(const TIPv6DecodeAnalysis& analysis)
{
    const TIPv6Embedded& e = analysis.embedded;
    TResultRows rows{
        {captions::kIPAddress, "address", analysis.address, IPv6ToRfc5952Text(analysis.address).ToString()},
        IPv4Row(captions::kMapped, "ipv4_mapped", e.ipv4Mapped),
        IPv4Row(captions::kCompatible, "ipv4_compatible", e.ipv4Compatible),
        IPv4Row(captions::kSiit, "siit", e.siit),
        IPv4Row(captions::kSixToFour, "sixtofour", e.sixToFour),
    };
    // The Teredo parts stand on one line for people, under the form's caption.
    const std::optional<TTeredoParts>& teredo = e.teredo;
    rows.push_back(IPv4Row(captions::kServer, "teredo_server", teredo ? std::optional(teredo->server) : std::nullopt));
    rows.push_back(IPv4Row(captions::kClient, "teredo_client", teredo ? std::optional(teredo->client) : std::nullopt));
    rows.push_back({captions::kPort, "teredo_port", teredo ? TRowValue(std::uint64_t{teredo->port}) : TRowValue(),
        teredo ? std::to_string(teredo->port) : std::string()});
    rows.push_back({captions::kFlags, "teredo_flags", teredo ? TRowValue(std::uint64_t{teredo->flags}) : TRowValue(),
        teredo ? FlagsText(teredo->flags) : std::string()});
    for (std::size_t i = rows.size() - 4; i < rows.size(); ++i)
        rows[i].group = captions::kTeredo;
    rows.push_back(IPv4Row(captions::kNat64, "nat64", e.nat64));
    rows.push_back(IPv4Row(captions::kIsatap, "isatap", e.isatap));
    if (e.mac) {
        const std::string mac = MacToText(*e.mac).ToString();
        rows.push_back({captions::kMac, "mac", mac, mac});
    } else {
        rows.push_back({captions::kMac, "mac", std::monostate{}, {}});
    }
    return rows;
}

} // namespace kavlo
