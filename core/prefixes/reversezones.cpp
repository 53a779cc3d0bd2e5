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

// Writes the label and its dot in front of `end`; gives where it begins.
char* PrependLabel(char* end, unsigned value, unsigned unitBits)
{
    *--end = '.';
    if (unitBits == 4) {
        *--end = kLowerHexDigits[value];
        return end;
    }
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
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
    : unitBits_(unitBits)
    , hasFirstLabel_(length > 0)
{
    const unsigned units = (length + unitBits - 1) / unitBits;
    count_ = 1u << (units * unitBits - length);
    const unsigned unitMask = (1u << unitBits) - 1;
    const auto label = [&](unsigned unit) {
        return static_cast<unsigned>(network >> (width - unit * unitBits)) & unitMask;
    };
    if (hasFirstLabel_)
        firstLabel_ = label(units);
    TShortText rest;
    for (unsigned unit = units - (hasFirstLabel_ ? 1 : 0); unit > 0; --unit) {
        AppendLabel(rest, label(unit), unitBits);
        rest.Append('.');
    }
    rest.Append(width == 32 ? "in-addr.arpa" : "ip6.arpa");
    restStart_ = sizeof name_ - rest.Size();
    std::copy_n(rest.View().data(), rest.Size(), name_ + restStart_);
}

std::optional<std::string_view> TReverseZones::Next()
{
    if (taken_ == count_)
        return std::nullopt;
    // The zones below the boundary step by one at its last label; the
    // network's bits there are clear, so the step never carries.
    char* const rest = name_ + restStart_;
    const char* const start = hasFirstLabel_ ? PrependLabel(rest, firstLabel_ + taken_, unitBits_) : rest;
    ++taken_;
    return std::string_view(start, static_cast<std::size_t>(name_ + sizeof name_ - start));
}

} // namespace kavlo
