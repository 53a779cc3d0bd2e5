#include "core/analysis/addressplanrows.h"

#include "core/analysis/captions.h"
#include "core/i18n/placeholders.h"
#include "core/net/ipv4hosts.h"
#include "core/net/prefixtext.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kavlo {
namespace {

// IPv4 counts are numbers; IPv6 counts pass 64 bits, so they are always
// decimal strings, as the ipv6 command writes them.
TRowValue CountValue(bool ipv6, TAddressCount count)
{
    if (ipv6)
        return AddressCountToDecimal(count);
    return static_cast<std::uint64_t>(count.low);
}

std::string BlockText(bool ipv6, const TPlanBlock& block)
{
    if (ipv6)
        return IPv6PrefixToText({UInt128ToIPv6(block.start), block.length}).ToString();
    return IPv4PrefixToText({TIPv4Address{static_cast<std::uint32_t>(block.start)}, block.length}).ToString();
}

std::string Share(long double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2Lf", share * 100);
    return text;
}

double Percent(const TAddressPlan& plan)
{
    const long double share = AddressCountToReal(plan.used) / AddressCountToReal(plan.parentSize);
    return static_cast<double>(share * 100);
}

void AddBlockRows(TRowFiller& add, bool ipv6, const TPlanBlock& block)
{
    const std::string prefix = BlockText(ipv6, block);
    add.AddText(captions::kBlock, "prefix", prefix, raMachines).text = prefix;
    add.Add(captions::kPlanPrefix, "prefix_length", std::uint64_t{block.length}).text =
        "/" + std::to_string(block.length);
    if (ipv6) {
        const TIPv6Prefix network{UInt128ToIPv6(block.start), block.length};
        const TIPv6Address last = LastAddress(network);
        add.Add(captions::kPlanNetwork, "network", network.address).text =
            IPv6ToRfc5952Text(network.address).ToString();
        add.Add(captions::kPlanFirst, "first_host", network.address).text =
            IPv6ToRfc5952Text(network.address).ToString();
        add.Add(captions::kPlanLast, "last_host", last).text = IPv6ToRfc5952Text(last).ToString();
        add.Add(captions::kPlanBroadcast, "broadcast", std::monostate{}, raMachines);
        add.Add(captions::kPlanUsable, "hosts", std::monostate{}, raMachines);
        const TAddressCount count = BlockSize(128, block.length);
        add.Add(captions::kPlanAddresses, "addresses", CountValue(true, count)).text = AddressCountToDecimal(count);
        return;
    }
    const TIPv4Prefix network{TIPv4Address{static_cast<std::uint32_t>(block.start)}, block.length};
    const auto dotted = [](TIPv4Address address) { return IPv4ToShortText(address).ToString(); };
    add.Add(captions::kPlanNetwork, "network", network.address).text = dotted(network.address);
    add.Add(captions::kPlanFirst, "first_host", IPv4FirstHost(network)).text = dotted(IPv4FirstHost(network));
    add.Add(captions::kPlanLast, "last_host", IPv4LastHost(network)).text = dotted(IPv4LastHost(network));
    // A /31 of two hosts and a /32 of one have no broadcast address.
    if (block.length >= 31)
        add.Add(captions::kPlanBroadcast, "broadcast", std::monostate{});
    else
        add.Add(captions::kPlanBroadcast, "broadcast", LastAddress(network)).text = dotted(LastAddress(network));
    const std::uint64_t hosts = IPv4HostCount(block.length);
    add.Add(captions::kPlanUsable, "hosts", hosts).text = std::to_string(hosts);
    add.Add(captions::kPlanAddresses, "addresses", IPv4AddressCount(block.length), raMachines);
}

void AddNoBlockRows(TRowFiller& add, bool ipv6, std::uint8_t length)
{
    add.Add(captions::kBlock, "prefix", std::monostate{}, raMachines);
    add.Add(captions::kPlanPrefix, "prefix_length", std::uint64_t{length}).text = "/" + std::to_string(length);
    add.Add(captions::kPlanNetwork, "network", std::monostate{}).text = Text(captions::kPlanNoRoomCell);
    add.Add(captions::kPlanFirst, "first_host", std::monostate{});
    add.Add(captions::kPlanLast, "last_host", std::monostate{});
    add.Add(captions::kPlanBroadcast, "broadcast", std::monostate{}, ipv6 ? raMachines : raEveryone);
    add.Add(captions::kPlanUsable, "hosts", std::monostate{}, ipv6 ? raMachines : raEveryone);
    add.Add(captions::kPlanAddresses, "addresses", std::monostate{}, ipv6 ? raEveryone : raMachines);
}

} // namespace

std::size_t PlanRowCount(const TAddressPlanAnalysis& analysis)
{
    return analysis.plan.placed.size() + analysis.plan.unplaced.size();
}

void PlanNeedRows(const TAddressPlanAnalysis& analysis, std::size_t row, TResultRows& rows)
{
    const TAddressPlan& plan = analysis.plan;
    const bool placed = row < plan.placed.size();
    const std::size_t index = placed ? plan.placed[row].need : plan.unplaced[row - plan.placed.size()];
    const TPlanNeed& need = analysis.needs[index];
    TRowFiller add(rows);
    add.AddText(captions::kPlanName, "name", need.name).text = need.name;
    add.AddText(captions::kPlanNeed, "need", need.size).text = need.size;
    if (placed)
        AddBlockRows(add, analysis.ipv6, plan.placed[row].block);
    else
        AddNoBlockRows(add, analysis.ipv6, need.length);
}

TResultRows PlanSummaryRows(const TAddressPlanAnalysis& analysis)
{
    const TAddressPlan& plan = analysis.plan;
    const bool ipv6 = analysis.ipv6;
    const std::string parent = IPPrefixToText(analysis.parent).ToString();
    std::vector<std::string> left;
    left.reserve(plan.left.size());
    std::string leftText;
    for (const TPlanBlock& block : plan.left) {
        left.push_back(BlockText(ipv6, block));
        leftText.append(leftText.empty() ? "" : " ").append(left.back());
    }
    if (left.empty())
        leftText = Text(captions::kNone);
    std::vector<std::string> noRoom;
    for (const std::size_t index : plan.unplaced)
        noRoom.push_back(analysis.needs[index].name);
    const TAddressCount free = SaturatingDifference(plan.parentSize, plan.used);
    const double percent = Percent(plan);
    TResultRows rows{
        {captions::kPlanParent, "parent_block", parent, parent, {}, {}, {}, raMachines},
        {captions::kPlanLeft, "left_blocks", std::move(left), std::move(leftText)},
        {captions::kAddresses, "addresses", CountValue(ipv6, plan.parentSize), AddressCountToDecimal(plan.parentSize)},
        {captions::kPlanUsed, "used_addresses", CountValue(ipv6, plan.used),
            AddressCountToDecimal(plan.used) + " (" + Share(percent / 100) + "%)"},
        {captions::kPlanUsed, "used_percent", percent, {}, {}, {}, {}, raMachines},
        {captions::kFree, "free_addresses", CountValue(ipv6, free), AddressCountToDecimal(free)},
        {captions::kNoRoom, "no_room", std::move(noRoom), {}, {}, {}, {}, raMachines},
        {captions::kNoRoom, "short_addresses", CountValue(ipv6, plan.shortBy), {}, {}, {}, {}, raMachines},
    };
    return rows;
}

std::string PlanNoRoomReason(const TAddressPlanAnalysis& analysis)
{
    const TAddressPlan& plan = analysis.plan;
    if (plan.unplaced.empty())
        return {};
    std::string names;
    for (const std::size_t index : plan.unplaced)
        names.append(names.empty() ? "" : ", ").append(analysis.needs[index].name);
    if (plan.shortBy != TAddressCount{})
        return WithArguments(captions::kPlanNoRoomShort, {names, AddressCountToDecimal(plan.shortBy)});
    return WithArguments(captions::kPlanNoRoomCutUp, {names});
}

} // namespace kavlo
