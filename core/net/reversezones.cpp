#include "core/net/reversezones.h"

#include <algorithm>

namespace kavlo {

TReverseZones::TReverseZones(TIPv4Prefix prefix)
{
    // An IPv4 network is shifted as 32 bits, the cheaper shift.
    Prepare<32, 8>(std::min<unsigned>(prefix.length, 32), FirstAddress(prefix).value, "in-addr.arpa");
}

TReverseZones::TReverseZones(const TIPv6Prefix& prefix)
{
    Prepare<128, 4>(std::min<unsigned>(prefix.length, 128), IPv6ToUInt128(FirstAddress(prefix)), "ip6.arpa");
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
