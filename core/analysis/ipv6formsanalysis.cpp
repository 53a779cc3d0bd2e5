#include "core/analysis/ipv6formsanalysis.h"

#include "core/analysis/captions.h"
#include "core/net/ipv6forms.h"
#include "core/net/nat64.h"
#include "core/net/prefixtext.h"

namespace kavlo {

TIPv6FormsAnalysis AnalyzeIPv6Forms(
    TIPv4Address host, const std::optional<TTeredoServer>& teredo, const TIPv6Prefix& nat64Prefix)
{
    return {IPv4ToIPv6Forms(host, teredo ? std::optional(teredo->server) : std::nullopt,
                teredo ? std::optional(teredo->port) : std::nullopt),
        IPv4toIPv6NAT64(host, nat64Prefix)};
}

void IPv6FormsRows(const TIPv6FormsAnalysis& analysis, TRowSink& sink)
{
    TRowFiller fill(sink);
    const auto row = [&fill](const Message& caption, std::string_view key, const std::optional<TIPv6Address>& form) {
        if (!form) {
            TResultRow& none = fill.Add(caption, key, std::monostate{});
            if (fill.WithTexts())
                none.text = "-";
            return;
        }
        TResultRow& shown = fill.Add(caption, key, *form);
        if (fill.WithTexts())
            shown.text.assign(IPv6ToRfc5952Text(*form).View());
    };
    const TIPv4ToIPv6Forms& forms = analysis.forms;
    // The compatible form of 0.0.0.0 and 0.0.0.1 is the unspecified and the
    // loopback address, which carry no IPv4 address: decode says so too.
    const auto& low = forms.compatible.bytes;
    const TIPv4Address carried{
        std::uint32_t{low[12]} << 24 | std::uint32_t{low[13]} << 16 | std::uint32_t{low[14]} << 8 | low[15]};
    const std::optional<TIPv6Address> compatible =
        IsIPv4CompatibleCarrier(carried) ? std::optional(forms.compatible) : std::nullopt;
    row(captions::kCompatible, "ipv4_compatible", compatible);
    row(captions::kMapped, "ipv4_mapped", forms.mapped);
    row(captions::kSiit, "siit", forms.siit);
    row(captions::kSixToFour, "sixtofour", forms.sixToFour);
    row(captions::kSixOverFour, "sixoverfour", forms.sixOverFour);
    row(captions::kTeredo, "teredo", forms.teredo);
    row(captions::kNat64, "nat64", analysis.nat64);
}

} // namespace kavlo
