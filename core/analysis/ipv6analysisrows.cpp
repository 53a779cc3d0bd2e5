#include "core/analysis/ipv6analysisrows.h"

#include "core/i18n/kvlang.h"
#include "core/net/ipv6notation.h"
#include "core/net/prefixtext.h"

#include <string>

namespace kavlo {

namespace {

// The analyzer's captions, so that one catalogue serves every front end.
constexpr Message kResult{"tfkvipv6analyzer.edoprivate1.caption", "Result"};
constexpr Message kNetworkStart{"tfkvipv6analyzer.lbonetworkstart.caption", "Network &start"};
constexpr Message kNetworkEnd{"tfkvipv6analyzer.lbonetworkend.caption", "Network &end"};

TResultRow Row(const Message& caption, std::string_view key, TRowValue value, std::string text)
{
    TResultRow row;
    row.caption = caption;
    row.key = key;
    row.value = std::move(value);
    row.text = std::move(text);
    return row;
}

// An address's machine value is its RFC 5952 text, whatever the notation shown.
TResultRow AddressRow(const Message& caption, std::string_view key, const TIPv6Address& address, int notation)
{
    return Row(caption, key, std::string(IPv6ToRfc5952Text(address).View()), FormatIPv6(address, notation));
}

} // namespace

TResultRows IPv6AnalysisRows(const std::optional<TIPv6Analysis>& analysis, int notation)
{
    if (!analysis) {
        const std::string invalid(Text(kvlang::rs_invalid_input));
        return {Row(kResult, "block", {}, {}), Row(kNetworkStart, "network", {}, invalid),
            Row(kNetworkEnd, "last", {}, invalid)};
    }
    const std::string block(IPv6BlockTypeName(analysis->blockType));
    return {Row(kResult, "block", block, block), AddressRow(kNetworkStart, "network", analysis->first, notation),
        AddressRow(kNetworkEnd, "last", analysis->last, notation)};
}

} // namespace kavlo
