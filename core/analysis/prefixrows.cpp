#include "core/analysis/prefixrows.h"

#include "core/analysis/captions.h"
#include "core/analysis/rowtexts.h"
#include "core/net/prefixtext.h"

#include <variant>

namespace kavlo {

void PrefixRows(const TIPPrefix& prefix, TResultRows& rows)
{
    const TShortText text = std::visit(
        [](const auto& family) {
            if constexpr (std::is_same_v<std::decay_t<decltype(family)>, TIPv4Prefix>)
                return IPv4PrefixToText(family);
            else
                return IPv6PrefixToText(family);
        },
        prefix);
    rows.clear();
    rows.push_back({captions::kBlock, "prefix", text.ToString(), text.ToString()});
}

TResultRows SplitCountRows(std::string_view count)
{
    return {{.caption = captions::kCount,
        .key = "count",
        .value = TDecimalCount{std::string(count)},
        .text = std::string(count),
        .audience = raPeople}};
}

void ReverseZoneRows(const TIPPrefix& network, TRowSink& sink)
{
    TRowFiller fill(sink);
    TResultRow& zones = fill.Add(captions::kReverseZones, "reverse_zones", TReverseZoneList{network});
    if (fill.WithTexts())
        AssignReverseZoneText(network, zones.text);
}

} // namespace kavlo
