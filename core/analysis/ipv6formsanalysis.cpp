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

namespace {

// One form's row; none where the host has no such form. Inlined at each of
// the seven rows of a batch line.
[[gnu::always_inline]] inline void FormRow(
    TRowFiller& fill, bool withTexts, const Message& caption, std::string_view key, const TIPv6Address* form)
{
    if (!form) {
        TResultRow& none = fill.Add(caption, key, std::monostate{});
        if (withTexts)
            none.text = "-";
        return;
    }
    TResultRow& shown = fill.Add(caption, key, *form);
    if (withTexts)
        shown.text.assign(IPv6ToRfc5952Text(*form).View());
}

const TIPv6Address* FormOrNone(const std::optional<TIPv6Address>& form)
{
    return form ? &*form : nullptr;
}

} // namespace

void IPv6FormsRows(const TIPv6FormsAnalysis& analysis, TRowSink& sink)
{
    TRowFiller fill(sink);
    const bool withTexts = fill.WithTexts();
    const TIPv4ToIPv6Forms& forms = analysis.forms;
    // The compatible form of 0.0.0.0 and 0.0.0.1 is the unspecified and the
    // loopback address, which carry no IPv4 address: decode says so too.
    const auto& low = forms.compatible.bytes;
    const TIPv4Address carried{
        std::uint32_t{low[12]} << 24 | std::uint32_t{low[13]} << 16 | std::uint32_t{low[14]} << 8 | low[15]};
    FormRow(fill, withTexts, captions::kCompatible, "ipv4_compatible",
        IsIPv4CompatibleCarrier(carried) ? &forms.compatible : nullptr);
    FormRow(fill, withTexts, captions::kMapped, "ipv4_mapped", &forms.mapped);
    FormRow(fill, withTexts, captions::kSiit, "siit", &forms.siit);
    FormRow(fill, withTexts, captions::kSixToFour, "sixtofour", &forms.sixToFour);
    FormRow(fill, withTexts, captions::kSixOverFour, "sixoverfour", &forms.sixOverFour);
    FormRow(fill, withTexts, captions::kTeredo, "teredo", FormOrNone(forms.teredo));
    FormRow(fill, withTexts, captions::kNat64, "nat64", FormOrNone(analysis.nat64));
}

} // namespace kavlo
