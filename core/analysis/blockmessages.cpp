#include "core/analysis/blockmessages.h"

#include <algorithm>
#include <iterator>

namespace kavlo {

// Both tables of names follow their enumerations, the IPv4 one after ip4btNone.
static_assert(std::size(kvstruct::kAllIPv4BlockNames) == ip4btLimitedBroadcast);
static_assert(std::size(kvstruct::kAllIPv6BlockNames) == ip6btSegmentRouting + 1);

namespace {

// Printable ASCII without a quote or a backslash: written into JSON as it is.
constexpr bool IsPlainText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

template <std::size_t N>
constexpr bool ArePlainTexts(const Message (&names)[N])
{
    return std::all_of(
        std::begin(names), std::end(names), [](const Message& name) { return IsPlainText(name.defaultText); });
}

// The block names as the program writes them need no escaping.
static_assert(ArePlainTexts(kvstruct::kAllIPv4BlockNames) && ArePlainTexts(kvstruct::kAllIPv6BlockNames));

} // namespace

const Message* IPv4BlockMessage(TIPv4BlockType type)
{
    if (type <= ip4btNone || type > ip4btLimitedBroadcast)
        return nullptr;
    return &kvstruct::kAllIPv4BlockNames[type - 1];
}

const Message& IPv6BlockMessage(TIPv6BlockType type)
{
    if (type < ip6btUnicast || type > ip6btSegmentRouting)
        return kvstruct::kAllIPv6BlockNames[0];
    return kvstruct::kAllIPv6BlockNames[type];
}

TStaticText BlockNameText(const Message& block)
{
    const std::string_view text = Text(block);
    // Not translated: the program's own text, checked above.
    return {text, text.data() == block.defaultText.data()};
}

} // namespace kavlo
