#include "core/net/prefixtext.h"

#include "core/numbers/hexdigits.h"

#include <array>
#include <bit>
#include <cstring>

namespace kavlo {
namespace {

// Each byte as its two lower-case hex digits.
constexpr std::array<std::array<char, 2>, 256> kHexPairs = [] {
    std::array<std::array<char, 2>, 256> pairs{};
    for (unsigned value = 0; value < 256; ++value)
        pairs[value] = {kLowerHexDigits[value >> 4], kLowerHexDigits[value & 0xF]};
    return pairs;
}();

// Written at `at`, which has room for four bytes more than the digits;
// gives where the digits end. No branch on the digits: a batch writes
// millions of groups whose lengths no predictor guesses.
[[gnu::always_inline]] inline char* PutGroupWithoutLeadingZeros(char* at, std::uint16_t group)
{
    const auto& high = kHexPairs[group >> 8];
    const auto& low = kHexPairs[group & 0xFF];
    const char digits[8] = {high[0], high[1], low[0], low[1]};
    const auto count = static_cast<std::size_t>((std::bit_width(static_cast<unsigned>(group | 1)) + 3) / 4);
    std::memcpy(at, digits + (4 - count), 4);
    return at + count;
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
    std::uint16_t groups[8];
    // Bit g is set where group g is zero.
    unsigned zeros = 0;
    for (std::uint8_t g = 0; g < 8; ++g) {
        groups[g] = IPv6GetGroup(address, g);
        zeros |= (groups[g] == 0 ? 1u : 0u) << g;
    }
    // The longest run of zero groups, and where runs that long start: each
    // step keeps the starts of runs one group longer.
    unsigned run = 0;
    unsigned starts = 0;
    for (unsigned longer = zeros; longer != 0; longer &= longer >> 1) {
        starts = longer;
        ++run;
    }
    // Eight groups of four digits and their colons, and the room a group's
    // four-byte store takes past its digits.
    char written[48];
    char* at = written;
    if (run < 2) {
        // No run to shorten; a lone zero group stays "0".
        for (int g = 0; g < 8; ++g) {
            at = PutGroupWithoutLeadingZeros(at, groups[g]);
            *at++ = ':';
        }
        --at;
    } else {
        // The first of the longest runs becomes "::".
        const int first = std::countr_zero(starts);
        const int end = first + static_cast<int>(run);
        for (int g = 0; g < first; ++g) {
            at = PutGroupWithoutLeadingZeros(at, groups[g]);
            *at++ = ':';
        }
        if (first == 0)
            *at++ = ':';
        *at++ = ':';
        for (int g = end; g < 8; ++g) {
            at = PutGroupWithoutLeadingZeros(at, groups[g]);
            *at++ = ':';
        }
        if (end < 8)
            --at;
    }
    TShortText text;
    text.Append(std::string_view(written, static_cast<std::size_t>(at - written)));
    return text;
}

TShortText IPv6ToExplodedText(const TIPv6Address& address)
{
    // Every byte a pair from the table, every group at a fixed place: no
    // room is checked character by character.
    char written[8 * 5];
    for (std::size_t group = 0; group < 8; ++group) {
        std::memcpy(written + 5 * group, kHexPairs[address.bytes[2 * group]].data(), 2);
        std::memcpy(written + 5 * group + 2, kHexPairs[address.bytes[2 * group + 1]].data(), 2);
        written[5 * group + 4] = ':';
    }
    TShortText text;
    // The last group has no colon after it.
    text.Append(std::string_view(written, sizeof written - 1));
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
