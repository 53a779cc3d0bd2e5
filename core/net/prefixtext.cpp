#include "core/net/prefixtext.h"

#include "core/numbers/hexdigits.h"

namespace kavlo {
namespace {

void AppendGroupWithoutLeadingZeros(TShortText& text, std::uint16_t group)
{
    int shift = 12;
    while (shift > 0 && (group >> shift) == 0)
        shift -= 4;
    for (; shift >= 0; shift -= 4)
        text.Append(kLowerHexDigits[(group >> shift) & 0xF]);
}

void AppendDecimal(TShortText& text, unsigned value)
{
    if (value >= 100)
        text.Append(static_cast<char>('0' + value / 100));
    if (value >= 10)
        text.Append(static_cast<char>('0' + value / 10 % 10));
    text.Append(static_cast<char>('0' + value % 10));
}

void AppendLength(TShortText& text, std::uint8_t length)
{
    text.Append('/');
    AppendDecimal(text, length);
}

} // namespace

TShortText IPv6ToRfc5952Text(const TIPv6Address& address)
{
    // The first longest run of two or more zero groups; a lone zero stays "0".
    int bestFirst = -1;
    int bestLength = 1;
    for (int g = 0; g < 8;) {
        if (IPv6GetGroup(address, static_cast<std::uint8_t>(g)) != 0) {
            ++g;
            continue;
        }
        int end = g;
        while (end < 8 && IPv6GetGroup(address, static_cast<std::uint8_t>(end)) == 0)
            ++end;
        if (end - g > bestLength) {
            bestFirst = g;
            bestLength = end - g;
        }
        g = end;
    }
    TShortText text;
    for (int g = 0; g < 8; ++g) {
        if (g == bestFirst) {
            text.Append("::");
            g += bestLength - 1;
            continue;
        }
        if (g > 0 && g != bestFirst + bestLength)
            text.Append(':');
        AppendGroupWithoutLeadingZeros(text, IPv6GetGroup(address, static_cast<std::uint8_t>(g)));
    }
    return text;
}

TShortText IPv6ToExplodedText(const TIPv6Address& address)
{
    TShortText text;
    for (std::size_t i = 0; i < address.bytes.size(); ++i) {
        text.Append(kLowerHexDigits[address.bytes[i] >> 4]);
        text.Append(kLowerHexDigits[address.bytes[i] & 0xF]);
        if (i % 2 == 1 && i < 15)
            text.Append(':');
    }
    return text;
}

TShortText IPv4ToShortText(TIPv4Address address)
{
    TShortText text;
    for (int index = 0; index < 4; ++index) {
        if (index > 0)
            text.Append('.');
        AppendDecimal(text, Octet(address, index));
    }
    return text;
}

TShortText IPv4PrefixToText(TIPv4Prefix prefix)
{
    TShortText text = IPv4ToShortText(prefix.address);
    AppendLength(text, prefix.length);
    return text;
}

TShortText IPv6PrefixToText(const TIPv6Prefix& prefix)
{
    TShortText text = IPv6ToRfc5952Text(prefix.address);
    AppendLength(text, prefix.length);
    return text;
}

TShortText IPPrefixToText(const TIPPrefix& prefix)
{
    if (const auto* ipv4 = std::get_if<TIPv4Prefix>(&prefix))
        return IPv4PrefixToText(*ipv4);
    return IPv6PrefixToText(std::get<TIPv6Prefix>(prefix));
}

} // namespace kavlo
