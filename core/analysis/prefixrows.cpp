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

void ReverseZoneRows(const TIPPrefix& network, TRowTexts texts, TResultRows& rows)
{
    rows.clear();
    rows.push_back({captions::kReverseZones, "reverse_zones", TReverseZoneList{network},
        texts == rtWithTexts ? ReverseZoneText(network) : std::string()});
}

} // namespace kavlo
