/*
 * Writes an IPv6 address as text in one of four notations, which FormatIPv6 picks by number. The
 * three upper-case forms are assembled here in a fixed buffer; the compressed one first asks
 * LongestZeroRun which groups to replace. The RFC 5952 form comes from IPv6ToRfc5952Text and is
 * only converted to a string here.
 */
#include "core/net/ipv6notation.h"

#include "core/net/prefixtext.h"

#include "core/numbers/hexdigits.h"

namespace kavlo {
namespace {

// The longest text of any notation is 39 characters.
struct TextBuffer {
    // Eight groups of four digits and seven colons make the 39. Append checks no bound, so a
    // longer notation needs a larger array.
    char chars[40];
    std::size_t size = 0;

    void Append(char c) { chars[size++] = c; }
    std::string ToString() const { return std::string(chars, size); }
};

void AppendGroupWithoutLeadingZeros(TextBuffer& text, std::uint16_t group)
{
    // Skips leading zero digits but stops at shift 0, so the last digit is written even for a zero
    // group: 0x0DB8 gives DB8 and 0 gives 0.
    int shift = 12;
    while (shift > 0 && (group >> shift) == 0)
        shift -= 4;
    for (; shift >= 0; shift -= 4)
        text.Append(kHexDigits[(group >> shift) & 0xF]);
}

// Both ends are inclusive group numbers; -1 means that there is no run.
struct ZeroRun {
    int first = -1;
    int last = -1;
};

// Length counts as last - first, so among runs of equal length the first one
// found (the leftmost) stays the best.
ZeroRun LongestZeroRun(const TIPv6Address& address)
{
    ZeroRun best;
    ZeroRun open;
    // Ends the open run, keeping it if it beats the best so far, and resets it. With no run open
    // it changes nothing that matters.
    const auto close = [&] {
        if (open.first >= 0 && (best.first < 0 || open.last - open.first > best.last - best.first))
            best = open;
        open = {};
    };
    for (int g = 0; g < 8; ++g) {
        if (IPv6GetGroup(address, static_cast<std::uint8_t>(g)) == 0) {
            if (open.first < 0)
                open.first = g;
            open.last = g;
        } else {
            close();
        }
    }
    // A run that reaches group 7 has no later non-zero group to end it, as in 2001:DB8::, so it is
    // closed here.
    close();
    return best;
}

} // namespace

std::string IPv6ToExpandedText(const TIPv6Address& address)
{
    TextBuffer text;
    for (std::size_t i = 0; i < address.bytes.size(); ++i) {
        text.Append(kHexDigits[address.bytes[i] >> 4]);
        text.Append(kHexDigits[address.bytes[i] & 0xF]);
        if (i % 2 == 1 && i < 15)
            text.Append(':');
    }
    return text.ToString();
}

std::string IPv6ToAlternativeText(const TIPv6Address& address)
{
    TextBuffer text;
    for (int g = 0; g < 8; ++g) {
        if (g > 0)
            text.Append(':');
        AppendGroupWithoutLeadingZeros(text, IPv6GetGroup(address, static_cast<std::uint8_t>(g)));
    }
    return text.ToString();
}

std::string IPv6ToCompressedText(const TIPv6Address& address)
{
    const ZeroRun run = LongestZeroRun(address);
    TextBuffer text;
    for (int g = 0; g < 8; ++g) {
        // Without a zero run both ends are -1, so no group matches and all eight are written.
        if (g >= run.first && g <= run.last) {
            if (g == run.first) {
                text.Append(':');
                text.Append(':');
            }
            continue;
        }
        // The "::" already separates what follows it. For 2001:DB8::1 the run is groups 2 to 6,
        // and group 7 is added with no further colon.
        if (text.size > 0 && text.chars[text.size - 1] != ':')
            text.Append(':');
        AppendGroupWithoutLeadingZeros(text, IPv6GetGroup(address, static_cast<std::uint8_t>(g)));
    }
    return text.ToString();
}

std::string IPv6ToRfc5952String(const TIPv6Address& address)
{
    return IPv6ToRfc5952Text(address).ToString();
}

std::string FormatIPv6(const TIPv6Address& address, int notation)
{
    switch (notation) {
    case ntExpanded:
        return IPv6ToExpandedText(address);
    case ntAlternative:
        return IPv6ToAlternativeText(address);
    case ntCompressed:
        return IPv6ToCompressedText(address);
    case ntRfc5952:
        return IPv6ToRfc5952String(address);
    default:
        return {};
    }
}

} // namespace kavlo
