/*
 * Fills one record about an IPv4 prefix from two sources: the analysis gives the mask, network,
 * broadcast, class and block, while the counts of addresses and hosts and the usable ends are
 * worked out from the prefix itself.
 */
#include "cli/commands/ipv4facts.h"

#include "core/analysis/ipv4analysis.h"
#include "core/net/ipv4hosts.h"

namespace kavlo::cli {

TIPv4Facts IPv4Facts(TIPv4Prefix prefix)
{
    const TIPv4Analysis analysis = AnalyzeIPv4(prefix.address, PrefixToMask(prefix.length));
    TIPv4Facts facts;
    facts.prefix = prefix;
    facts.mask = analysis.mask;
    facts.network = analysis.network;
    facts.broadcast = analysis.broadcast;
    facts.addresses = IPv4AddressCount(prefix.length);
    facts.hosts = IPv4HostCount(prefix.length);
    facts.firstHost = IPv4FirstHost(prefix);
    facts.lastHost = IPv4LastHost(prefix);
    facts.subnets30 = analysis.subnetCount;
    facts.addressClass = analysis.addressClass;
    facts.block = analysis.blockType;
    return facts;
}

} // namespace kavlo::cli
