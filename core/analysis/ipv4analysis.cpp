#include "core/analysis/ipv4analysis.h"

#include "core/i18n/kvlang.h"
#include "core/net/ipv4notation.h"

namespace kavlo {

TIPv4Analysis AnalyzeIPv4(TIPv4Address address, TIPv4Address mask)
{
    TIPv4Analysis analysis;
    analysis.address = address;
    analysis.mask = mask;
    analysis.prefixLength = MaskToPrefix(mask);
    analysis.network = NetworkAddress(address, mask);
    analysis.broadcast = BroadcastAddress(address, mask);
    const std::int64_t hosts = HostCount(mask);
    if (hosts == kHostCountPointToPoint) {
        analysis.hostCountKind = hcPointToPoint;
    } else if (hosts == kHostCountSingleHost) {
        analysis.hostCountKind = hcSingleHost;
    } else {
        analysis.hostCountKind = hcHosts;
        analysis.hostCount = hosts;
        analysis.firstHost = FirstHostAddress(address, mask);
        analysis.lastHost = LastHostAddress(address, mask);
    }
    analysis.subnetCount = SubnetCount(mask);
    analysis.blockType = IPv4BlockType(address, mask);
    analysis.addressClass = AddressClass(address);
    return analysis;
}

TIPv4AnalysisTexts IPv4AnalysisTexts(const TIPv4Analysis& analysis, int notation)
{
    // The two networks without hosts name their kind and have no host range.
    constexpr std::string_view kNoHost = "-";
    TIPv4AnalysisTexts texts;
    texts.address = FormatIPv4(analysis.address, notation);
    texts.mask = FormatIPv4(analysis.mask, notation);
    texts.network = FormatIPv4(analysis.network, notation);
    texts.broadcast = FormatIPv4(analysis.broadcast, notation);
    switch (analysis.hostCountKind) {
    case hcPointToPoint:
        texts.hosts = Text(kvlang::rs_point_to_point);
        break;
    case hcSingleHost:
        texts.hosts = Text(kvlang::rs_single_host);
        break;
    case hcHosts:
        texts.hosts = FormatIPv4Count(analysis.hostCount, notation);
        break;
    }
    texts.firstHost = analysis.firstHost ? FormatIPv4(*analysis.firstHost, notation) : std::string(kNoHost);
    texts.lastHost = analysis.lastHost ? FormatIPv4(*analysis.lastHost, notation) : std::string(kNoHost);
    texts.subnets = FormatIPv4Count(analysis.subnetCount, notation);

    texts.resultLine = IPv4BlockTypeName(analysis.blockType);
    if (!texts.resultLine.empty())
        texts.resultLine += " / ";
    texts.resultLine += Text(kvlang::rs_class);
    texts.resultLine += analysis.addressClass;
    return texts;
}

} // namespace kavlo
