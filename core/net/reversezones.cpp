#include "core/net/reversezones.h"

#include <algorithm>

namespace kavlo {

namespace {

std::string_view Suffix(std::string_view absolute, TZoneDot dot)
{
    return dot == zdAbsolute ? absolute : absolute.substr(0, absolute.size() - 1);
}

} // namespace

TReverseZones::TReverseZones(TIPv4Prefix prefix, TZoneDot dot)
{
    // As Prepare makes them, the suffix copied as sixteen fixed bytes, the
    // bytes before it overwritten by the labels or never shown: a batch
    // makes a million of these, and a copy of a length known only here
    // would be a call.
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
    Prepare<128, 4>(
        std::min<unsigned>(prefix.length, 128), IPv6ToUInt128(FirstAddress(prefix)), Suffix("ip6.arpa.", dot));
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

template <unsigned Width, unsigned UnitBits, typename Bits>
void TReverseZones::Prepare(unsigned length, Bits network, std::string_view suffix)
{
    unitBits_ = UnitBits;
    hasFirstLabel_ = length > 0;
    const unsigned units = (length + UnitBits - 1) / UnitBits;
    count_ = 1u << (units * UnitBits - length);
    constexpr unsigned kUnitMask = (1u << UnitBits) - 1;
    const auto label = [network](unsigned unit) {
        return static_cast<unsigned>(network >> (Width - unit * UnitBits)) & kUnitMask;
    };
    if (hasFirstLabel_)
        firstLabel_ = label(units);
    char* start = name_ + sizeof name_ - suffix.size();
    std::memcpy(start, suffix.data(), suffix.size());
    for (unsigned unit = 1; unit + (hasFirstLabel_ ? 1 : 0) <= units; ++unit)
        start = detail::PrependLabel(start, label(unit), UnitBits);
    restStart_ = static_cast<std::size_t>(start - name_);
}

} // namespace kavlo
