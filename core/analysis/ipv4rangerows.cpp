#include "core/analysis/ipv4rangerows.h"

#include "core/analysis/ipv4subnetanalysis.h"
#include "core/i18n/kvlang.h"
#include "core/net/deaggregate.h"
#include "core/net/prefixtext.h"

#include <string>
#include <vector>

namespace kavlo {
namespace {

// The page's captions, so that one catalogue serves every front end.
constexpr Message kBlock{"tfkvipv4subnets.lboblock.caption", "Block"};
constexpr Message kCidrList{"tfkvipv4subnets.lbocidrlist.caption", "CIDR list"};

} // namespace

TResultRows IPv4RangeRows(std::optional<TIPv4Address> first, std::optional<TIPv4Address> last)
{
    const std::optional<TIPv4CoveringBlock> block = first && last ? CoveringBlock(*first, *last) : std::nullopt;
    std::optional<TIPv4RangeBlocks> blocks = first && last ? Deaggregate(*first, *last) : std::nullopt;
    if (!block || !blocks) {
        const std::string invalid(Text(kvlang::rs_invalid_input));
        return {{kBlock, "block", std::monostate{}, invalid}, {kCidrList, "cidr_list", std::monostate{}, invalid}};
    }
    const std::string covering(
        IPv4PrefixToText({block->network, static_cast<std::uint8_t>(block->prefixLength)}).View());
    std::vector<std::string> list;
    std::string text;
    while (const std::optional<TIPv4Prefix> next = blocks->Next()) {
        list.emplace_back(IPv4PrefixToText(*next).View());
        text.append(text.empty() ? "" : " ").append(list.back());
    }
    return {{kBlock, "block", covering, covering}, {kCidrList, "cidr_list", std::move(list), std::move(text)}};
}

} // namespace kavlo
