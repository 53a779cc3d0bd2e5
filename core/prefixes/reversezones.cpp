#include "core/prefixes/reversezones.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace kavlo {
namespace {

constexpr char kLowerHexDigits[] = "0123456789abcdef";
constexpr std::string_view kIPv4Suffix = "in-addr.arpa";
constexpr std::string_view kIPv6Suffix = "ip6.arpa";

// Each octet as a label with its dot, right-aligned in four bytes, and how
// many of them it takes: a name grows leftwards by one fixed copy.
struct TOctetLabel {
    char bytes[4];
    std::uint8_t size;
};

constexpr std::array<TOctetLabel, 256> kOctetLabels = [] {
    std::array<TOctetLabel, 256> labels{};
    for (unsigned value = 0; value < 256; ++value) {
        TOctetLabel& label = labels[value];
        label.bytes[3] = '.';
        label.size = 1;
        unsigned rest = value;
        do {
            label.bytes[3 - label.size++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
    }
    return labels;
}();

// Writes the label and its dot in front of `end`, which has at least four
// bytes of room before it; gives where the label begins.
char* PrependLabel(char* end, unsigned value, unsigned unitBits)
{
    if (unitBits == 4) {
        end[-1] = '.';
        end[-2] = kLowerHexDigits[value];
        return end - 2;
    }
    const TOctetLabel& label = kOctetLabels[value];
    std::memcpy(end - 4, label.bytes, 4);
    return end - label.size;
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
    // An IPv4 network is shifted as 32 bits, the cheaper shift.
    const auto label = [&](unsigned unit) {
        const unsigned shift = width - unit * unitBits;
        return (width == 32 ? static_cast<std::uint32_t>(network) >> shift : static_cast<unsigned>(network >> shift))
               & unitMask;
    };
    if (hasFirstLabel_)
        firstLabel_ = label(units);
    const std::string_view suffix = width == 32 ? kIPv4Suffix : kIPv6Suffix;
    char* start = name_ + sizeof name_ - suffix.size();
    std::memcpy(start, suffix.data(), suffix.size());
    for (unsigned unit = 1; unit + (hasFirstLabel_ ? 1 : 0) <= units; ++unit)
        start = PrependLabel(start, label(unit), unitBits);
    restStart_ = static_cast<std::size_t>(start - name_);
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
