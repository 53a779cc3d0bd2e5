#pragma once

#include "core/net/prefix.h"
#include "core/net/shorttext.h"
#include "core/net/uint128.h"
#include "core/numbers/hexdigits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace kavlo {

// A label and its dot, left-aligned in four bytes ("112." or "a."): one
// fixed copy for a writer.
struct TZoneLabel {
    char bytes[4] = {};
    std::uint8_t size = 0;
};

namespace detail {

// Each octet as a label with its dot, right-aligned in four bytes, and how
// many of them it takes: a name grows leftwards by one fixed copy.
struct TOctetLabel {
    char bytes[4];
    std::uint8_t size;
};

inline constexpr std::array<TOctetLabel, 256> kOctetLabels = [] {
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

inline constexpr std::array<TZoneLabel, 16> kNibbleLabels = [] {
    std::array<TZoneLabel, 16> labels{};
    for (unsigned value = 0; value < 16; ++value)
        labels[value] = {{kLowerHexDigits[value], '.'}, 2};
    return labels;
}();

// Writes the label and its dot in front of `end`, which has at least four
// bytes of room before it; gives where the label begins.
inline char* PrependLabel(char* end, unsigned value, unsigned unitBits)
{
    if (unitBits == 4) {
        end[-1] = '.';
        end[-2] = kLowerHexDigits[value & 0xF];
        return end - 2;
    }
    const TOctetLabel& label = kOctetLabels[value & 0xFF];
    std::memcpy(end - 4, label.bytes, 4);
    return end - label.size;
}

} // namespace detail

// Each octet's digits and the dot after them, left-aligned ("112."): an
// octet of a dotted address, or the first label of an in-addr.arpa name.
inline constexpr std::array<TZoneLabel, 256> kDottedOctets = [] {
    std::array<TZoneLabel, 256> labels{};
    for (unsigned value = 0; value < 256; ++value) {
        const detail::TOctetLabel& label = detail::kOctetLabels[value];
        for (unsigned i = 0; i < label.size; ++i)
            labels[value].bytes[i] = label.bytes[4 - label.size + i];
        labels[value].size = label.size;
    }
    return labels;
}();

// Whether a zone name ends with the root's dot, as a zone file needs it.
enum TZoneDot : bool { zdRelative = false, zdAbsolute = true };

// The reverse-DNS names of a network, without a trailing dot unless asked
// for: one name when the length lies on a boundary (octets for in-addr.arpa,
// nibbles for ip6.arpa), else the zones one boundary down (four for an IPv4
// /22).
class TReverseZones {
public:
    // A length beyond the family's width counts as the width.
    explicit TReverseZones(TIPv4Prefix prefix, TZoneDot dot = zdRelative);
    explicit TReverseZones(const TIPv6Prefix& prefix, TZoneDot dot = zdRelative);

    // 1 to 128 names.
    unsigned Count() const { return count_; }
    // The next name, held here until the next call. Inline: a batch asks
    // for millions.
    std::optional<std::string_view> Next()
    {
        if (taken_ == count_)
            return std::nullopt;
        // The zones below the boundary step by one at its last label; the
        // network's bits there are clear, so the step never carries.
        char* const rest = name_ + restStart_;
        const char* const start = hasFirstLabel_ ? detail::PrependLabel(rest, firstLabel_ + taken_, unitBits_) : rest;
        ++taken_;
        return std::string_view(start, static_cast<std::size_t>(name_ + sizeof name_ - start));
    }

    // Every name is a first label in front of this rest, which all of them
    // share: a writer of many names copies it as it is, with no name built.
    std::string_view SharedRest() const { return {name_ + restStart_, sizeof name_ - restStart_}; }
    // Each name's first label in turn; a /0's one name has none, an empty one.
    template <typename Visit>
    void ForEachFirstLabel(Visit visit) const
    {
        if (!hasFirstLabel_) {
            visit(TZoneLabel{});
            return;
        }
        for (unsigned index = 0; index < count_; ++index)
            visit(unitBits_ == 4 ? detail::kNibbleLabels[(firstLabel_ + index) & 0xF]
                                 : kDottedOctets[(firstLabel_ + index) & 0xFF]);
    }

private:
    // The zones differ only in their first label: the rest of the name is
    // built once, at the end of name_, and each name written in front of it,
    // as a batch asks for millions of names.
    char name_[TShortText::kCapacity + 1];
    std::size_t restStart_ = 0; // where the labels after the first begin in name_
    unsigned firstLabel_ = 0; // the first zone's first label
    unsigned unitBits_ = 8; // 8 or 4
    bool hasFirstLabel_ = false; // false for a /0
    unsigned count_ = 1;
    unsigned taken_ = 0;
};

// The zone that holds the PTR records of an IPv4 block longer than /24: the
// zone of its /24. None for a /24 or shorter, whose zones are its own.
std::optional<TShortText> IPv4ParentZone(TIPv4Prefix prefix, TZoneDot dot = zdRelative);

// The RFC 2317 name of the classless zone a /25 to /31 is delegated as, its
// first address's last octet and its length in front of the parent zone:
// "128/25.1.168.192.in-addr.arpa". None for other lengths.
std::optional<TShortText> IPv4ClasslessZone(TIPv4Prefix prefix, TZoneDot dot = zdRelative);

} // namespace kavlo
