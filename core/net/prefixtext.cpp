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

// Each byte's two digits as they lie in memory, read as one 16-bit value.
constexpr std::array<std::uint16_t, 256> kHexPairWords = [] {
    std::array<std::uint16_t, 256> words{};
    for (unsigned value = 0; value < 256; ++value) {
        const auto first = static_cast<std::uint16_t>(kHexPairs[value][0]);
        const auto second = static_cast<std::uint16_t>(kHexPairs[value][1]);
        words[value] = std::endian::native == std::endian::little ? first | second << 8 : first << 8 | second;
    }
    return words;
}();

// The first of the longest runs of two or more zero groups, for each set of
// zero groups (bit g set where group g is zero): [first, end), or 8 and 8
// where no run is two groups long. A look-up, not a scan: a batch writes
// millions of addresses.
struct TZeroRun {
    std::uint8_t first = 8;
    std::uint8_t end = 8;
};

constexpr std::array<TZeroRun, 256> kLongestZeroRuns = [] {
    std::array<TZeroRun, 256> runs{};
    for (unsigned zeros = 0; zeros < 256; ++zeros) {
        TZeroRun best;
        unsigned bestLength = 1;
        for (unsigned first = 0; first < 8; ++first) {
            unsigned end = first;
            while (end < 8 && (zeros >> end & 1) != 0)
                ++end;
            // Only a longer run replaces the best: of equal runs the first stays.
            if (end - first > bestLength) {
                bestLength = end - first;
                best = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(end)};
            }
        }
        runs[zeros] = best;
    }
    return runs;
}();

// Bit g set where group g of four is zero, for the four 16-bit lanes of a
// word as read from memory: eight tests and shifts cost more than the word's.
constexpr unsigned ZeroLanes(std::uint64_t word)
{
    // Bit 15 of a lane is set where the lane is not zero: its low 15 bits
    // plus 0x7fff carry into it, or it was set already.
    constexpr std::uint64_t kLow15 = 0x7FFF'7FFF'7FFF'7FFF;
    const std::uint64_t zeroTops = ~(((word & kLow15) + kLow15) | word) & ~kLow15;
    // One multiplication gathers the four bits, lane k's as bit 48 + k (or
    // 51 - k where the first group is the word's top lane); no two of its
    // products share a bit.
    constexpr std::uint64_t kGather = std::endian::native == std::endian::little
                                          ? (1ull << 48) | (1ull << 33) | (1ull << 18) | (1ull << 3)
                                          : (1ull << 51) | (1ull << 34) | (1ull << 17) | 1ull;
    return static_cast<unsigned>((zeroTops >> 15) * kGather >> 48) & 0xF;
}

unsigned ZeroGroups(const TIPv6Address& address)
{
    std::uint64_t first;
    std::uint64_t second;
    std::memcpy(&first, address.bytes.data(), 8);
    std::memcpy(&second, address.bytes.data() + 8, 8);
    return ZeroLanes(first) | ZeroLanes(second) << 4;
}

// Group g's digits without leading zeros, then a colon, at `at`, which has
// room for five bytes: the digits are one four-byte store whatever their
// count, the colon lands after the last. No branch on the digits: a batch
// writes millions of groups whose lengths no predictor guesses.
[[gnu::always_inline]] inline char* PutGroupAndColon(char* at, const TIPv6Address& address, unsigned g)
{
    const std::uint8_t high = address.bytes[2 * g];
    const std::uint8_t low = address.bytes[2 * g + 1];
    const auto group = static_cast<std::uint16_t>(high << 8 | low);
    // A zero group keeps its one digit.
    const auto leadingZeros = static_cast<unsigned>(std::countl_zero(static_cast<std::uint16_t>(group | 1))) / 4;
    std::uint32_t digits;
    if constexpr (std::endian::native == std::endian::little)
        digits = (kHexPairWords[high] | std::uint32_t{kHexPairWords[low]} << 16) >> (8 * leadingZeros);
    else
        digits = (std::uint32_t{kHexPairWords[high]} << 16 | kHexPairWords[low]) << (8 * leadingZeros);
    std::memcpy(at, &digits, 4);
    at += 4 - leadingZeros;
    *at = ':';
    return at + 1;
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

char* PutIPv6Rfc5952Text(char* at, const TIPv6Address& address)
{
    const TZeroRun run = kLongestZeroRuns[ZeroGroups(address)];
    if (run.first == run.end) {
        // Most addresses of a batch have no run: eight groups, no count kept.
#pragma GCC unroll 8
        for (unsigned g = 0; g < 8; ++g)
            at = PutGroupAndColon(at, address, g);
        return at - 1;
    }
    for (unsigned g = 0; g < run.first; ++g)
        at = PutGroupAndColon(at, address, g);
    // The run is "::": the colon after the group before it and one more, or
    // two at the start.
    at[0] = ':';
    at[1] = ':';
    at += run.first == 0 ? 2 : 1;
    for (unsigned g = run.end; g < 8; ++g)
        at = PutGroupAndColon(at, address, g);
    // A text that ends in the run keeps its "::".
    return run.end == 8 ? at : at - 1;
}

TShortText IPv6ToRfc5952Text(const TIPv6Address& address)
{
    TShortText text;
    text.AppendWritten<kRfc5952RoomBytes>([&address](char* at) { return PutIPv6Rfc5952Text(at, address); });
    return text;
}

char* PutIPv6ExplodedText(char* at, const TIPv6Address& address)
{
    // Each group's four digits as one fixed store, each colon after them;
    // the last colon falls past the text.
    for (std::size_t g = 0; g < 8; ++g) {
        const std::uint16_t pairs[2] = {kHexPairWords[address.bytes[2 * g]], kHexPairWords[address.bytes[2 * g + 1]]};
        std::memcpy(at, pairs, 4);
        at[4] = ':';
        at += 5;
    }
    return at - 1;
}

TShortText IPv6ToExplodedText(const TIPv6Address& address)
{
    TShortText text;
    text.AppendWritten<kExplodedRoomBytes>([&address](char* at) { return PutIPv6ExplodedText(at, address); });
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
