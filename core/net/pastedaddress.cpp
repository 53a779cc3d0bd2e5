#include "core/net/pastedaddress.h"

#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

namespace kavlo {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

// A prefix length as routers print it: one to three decimal digits, no sign,
// no base prefix and no blanks, which the lenient integer reader would allow.
std::optional<int> PrefixLength(std::string_view text, int longest)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > longest)
        return std::nullopt;
    return value;
}

struct TParts {
    std::string_view first;
    char separator;
    std::string_view second;
};

// The text before and after the first of `separators`, each trimmed.
std::optional<TParts> SplitAt(std::string_view text, std::string_view separators)
{
    const std::size_t at = text.find_first_of(separators);
    if (at == std::string_view::npos)
        return std::nullopt;
    return TParts{TrimPastedText(text.substr(0, at)), text[at], TrimPastedText(text.substr(at + 1))};
}

// The dotted reader takes what the integer reader takes per octet, blanks
// included; a pasted address holds digits and dots only.
bool IsPlainIPv4Text(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos && IsIPv4Text(text);
}

} // namespace

std::string_view TrimPastedText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<TAddressWithMask> SplitIPv4WithMask(std::string_view text)
{
    const auto parts = SplitAt(TrimPastedText(text), "/ \t");
    if (!parts || !IsPlainIPv4Text(parts->first))
        return std::nullopt;
    const auto [address, separator, mask] = *parts;
    // A prefix length only after a slash: "10.0.0.1 24" is no form anyone prints.
    if (separator == '/' && PrefixLength(mask, 32))
        return TAddressWithMask{std::string(address), std::string(mask), TMaskForm::PrefixLength};
    if (!IsPlainIPv4Text(mask))
        return std::nullopt;
    if (IsIPv4MaskText(mask))
        return TAddressWithMask{std::string(address), std::string(mask), TMaskForm::Dotted};
    // A router's wildcard ("access-list ... 10.0.0.0 0.0.0.255") stands for
    // the mask it inverts; the mask field takes only masks.
    const TIPv4Address wildcard = TextToIPv4(mask);
    if (IsMask(~wildcard))
        return TAddressWithMask{std::string(address), IPv4ToText(~wildcard), TMaskForm::Dotted};
    return std::nullopt;
}

std::optional<TIPv6WithPrefix> SplitIPv6WithPrefix(std::string_view text)
{
    const auto parts = SplitAt(TrimPastedText(text), "/");
    if (!parts || !IsIPv6Text(parts->first) || !PrefixLength(parts->second, 128))
        return std::nullopt;
    return TIPv6WithPrefix{std::string(parts->first), std::string(parts->second)};
}

std::optional<TIPv4RangeEnds> SplitIPv4Range(std::string_view text)
{
    const std::string_view trimmed = TrimPastedText(text);
    if (const auto ends = SplitAt(trimmed, "-")) {
        if (!IsPlainIPv4Text(ends->first) || !IsPlainIPv4Text(ends->second))
            return std::nullopt;
        return TIPv4RangeEnds{std::string(ends->first), std::string(ends->second)};
    }
    const auto block = SplitAt(trimmed, "/");
    if (!block || !IsPlainIPv4Text(block->first))
        return std::nullopt;
    const std::optional<int> prefixLength = PrefixLength(block->second, 32);
    if (!prefixLength)
        return std::nullopt;
    const TIPv4Address address = TextToIPv4(block->first);
    const TIPv4Address mask = PrefixToMask(static_cast<std::uint8_t>(*prefixLength));
    return TIPv4RangeEnds{IPv4ToText(NetworkAddress(address, mask)), IPv4ToText(BroadcastAddress(address, mask))};
}

} // namespace kavlo
