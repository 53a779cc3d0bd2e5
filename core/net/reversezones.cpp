#include "core/net/reversezones.h"

#include <algorithm>
#include <array>

namespace kavlo {

namespace {

// Each byte as the two labels of its nibbles in ip6.arpa order, the low
// one first: 0xdb is "b.d.".
constexpr std::array<std::array<char, 4>, 256> kReversedHexPairs = [] {
    std::array<std::array<char, 4>, 256> pairs{};
    for (unsigned value = 0; value < 256; ++value)
        pairs[value] = {kLowerHexDigits[value & 0xF], '.', kLowerHexDigits[value >> 4], '.'};
    return pairs;
}();

// The suffix of every name ("ip6.arpa." with or without its last dot),
// written in front of `end`; gives where it begins. Either form is a copy
// of known size, so no call to memcpy a line.
template <std::size_t N>
char* PutSuffix(char* end, const char (&absolute)[N], TZoneDot dot)
{
    if (dot == zdAbsolute) {
        std::memcpy(end - (N - 1), absolute, N - 1);
        return end - (N - 1);
    }
    std::memcpy(end - (N - 2), absolute, N - 2);
    return end - (N - 2);
}

} // namespace

TReverseZones::TReverseZones(TIPv4Prefix prefix, TZoneDot dot)
{
    // The suffix copied as sixteen fixed bytes, the bytes before it
    // overwritten by the labels or never shown: a batch makes a million of
    // these, and a copy of a length known only here would be a call.
    static constexpr char kSuffixes[2][17] = {"....in-addr.arpa", "...in-addr.arpa."};
    const unsigned length = std::min<unsigned>(prefix.length, 32);
    const std::uint32_t network = FirstAddress(prefix).value;
    unitBits_ = 8;
    hasFirstLabel_ = length > 0;
    const unsigned units = (length + 7) / 8;
    count_ = 1u << (units * 8 - length);
    const auto label = [network](unsigned unit) { return (network >> (32 - unit * 8)) & 0xFFu; };
    if (hasFirstLabel_)
        firstLabel_ = label(units);
    char* const end = name_ + sizeof name_;
    std::memcpy(end - 16, kSuffixes[dot == zdAbsolute ? 1 : 0], 16);
    char* start = end - (dot == zdAbsolute ? 13 : 12);
    for (unsigned unit = 1; unit < units; ++unit)
        start = detail::PrependLabel(start, label(unit), 8);
    restStart_ = static_cast<std::size_t>(start - name_);
}

TReverseZones::TReverseZones(const TIPv6Prefix& prefix, TZoneDot dot)
{
    // Read from the address's bytes, two labels a byte, rather than as a
    // 128-bit number shifted once per nibble: a batch of /64s asks for
    // fifteen labels a line.
    const unsigned length = std::min<unsigned>(prefix.length, 128);
    const std::array<std::uint8_t, 16>& bytes = prefix.address.bytes;
    unitBits_ = 4;
    hasFirstLabel_ = length > 0;
    const unsigned nibbles = (length + 3) / 4;
    const unsigned hostBits = nibbles * 4 - length;
    count_ = 1u << hostBits;
    char* start = PutSuffix(name_ + sizeof name_, "ip6.arpa.", dot);
    if (hasFirstLabel_) {
        const unsigned last = nibbles - 1;
        const unsigned lastByte = bytes[last / 2];
        // The host bits of the first label are clear in the network.
        firstLabel_ = (last % 2 == 0 ? lastByte >> 4 : lastByte & 0xF) & (0xFu << hostBits) & 0xF;
        // The labels after the first, nibbles last - 1 down to 0, written
        // from the left: a lone high nibble, then whole bytes.
        start -= 2 * last;
        char* at = start;
        if (last % 2 == 1) {
            *at++ = kLowerHexDigits[bytes[last / 2] >> 4];
            *at++ = '.';
        }
        for (unsigned byte = last / 2; byte-- > 0;) {
            std::memcpy(at, kReversedHexPairs[bytes[byte]].data(), 4);
            at += 4;
        }
    }
    restStart_ = static_cast<std::size_t>(start - name_);
}

std::optional<TShortText> IPv4ParentZone(TIPv4Prefix prefix, TZoneDot dot)
{
    if (prefix.length <= 24)
        return std::nullopt;
    TReverseZones zones(TIPv4Prefix{prefix.address, 24}, dot);
    TShortText name;
    name.Append(*zones.Next());
    return name;
}

std::optional<TShortText> IPv4ClasslessZone(TIPv4Prefix prefix, TZoneDot dot)
{
    if (prefix.length <= 24 || prefix.length >= 32)
        return std::nullopt;
    const TZoneLabel& first = kDottedOctets[FirstAddress(prefix).value & 0xFF];
    TShortText name;
    name.Append(std::string_view(first.bytes, first.size - 1u));
    name.Append('/');
    name.Append(std::string_view(kDottedOctets[prefix.length].bytes, kDottedOctets[prefix.length].size));
    name.Append(IPv4ParentZone(prefix, dot)->View());
    return name;
}

} // namespace kavlo
