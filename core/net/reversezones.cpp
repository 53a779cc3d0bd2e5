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
    // An IPv4 network is shifted as 32 bits, the cheaper shift.
    Prepare<32, 8>(std::min<unsigned>(prefix.length, 32), FirstAddress(prefix).value, Suffix("in-addr.arpa.", dot));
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
