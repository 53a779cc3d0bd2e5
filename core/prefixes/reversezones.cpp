#include "core/prefixes/reversezones.h"

#include <algorithm>

namespace kavlo {
namespace {

constexpr char kLowerHexDigits[] = "0123456789abcdef";

void AppendLabel(TShortText& text, unsigned value, unsigned unitBits)
{
    if (unitBits == 4) {
        text.Append(kLowerHexDigits[value]);
        return;
    }
    if (value >= 100)
        text.Append(static_cast<char>('0' + value / 100));
    if (value >= 10)
        text.Append(static_cast<char>('0' + value / 10 % 10));
    text.Append(static_cast<char>('0' + value % 10));
}

} // namespace

TReverseZones::TReverseZones(TIPv4Prefix prefix)
    : TReverseZones(std::min<unsigned>(prefix.length, 32), FirstAddress(prefix).value, 32, 8)
{
}

TReverseZones::TReverseZones(const TIPv6Prefix& prefix)
    : TReverseZones(std::min<unsigned>(prefix.length, 128), IPv6ToUInt128(FirstAddress(prefix)), 128, 4)
{
}

TReverseZones::TReverseZones(unsigned length, TUInt128 network, unsigned width, unsigned unitBits)
    : network_(network)
    , width_(width)
    , unitBits_(unitBits)
    , units_((length + unitBits - 1) / unitBits)
    , count_(1u << (units_ * unitBits - length))
{
}

std::optional<TShortText> TReverseZones::Next()
{
    if (taken_ == count_)
        return std::nullopt;
    const unsigned boundary = units_ * unitBits_;
    // The zones below the boundary step by one unit at its last label.
    const TUInt128 zone = network_ + (boundary == 0 ? 0 : TUInt128{taken_} << (width_ - boundary));
    ++taken_;
    TShortText name;
    const unsigned unitMask = (1u << unitBits_) - 1;
    for (unsigned unit = units_; unit > 0; --unit) {
        const unsigned shift = width_ - unit * unitBits_;
        AppendLabel(name, static_cast<unsigned>(zone >> shift) & unitMask, unitBits_);
        name.Append('.');
    }
    name.Append(width_ == 32 ? "in-addr.arpa" : "ip6.arpa");
    return name;
}

} // namespace kavlo
