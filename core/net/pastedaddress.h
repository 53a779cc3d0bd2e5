#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// The forms engineers copy out of routers, tickets and documentation, cut
// into the parts the pages' inputs take. Each answers nothing unless every
// part is valid, so a paste that is none of them is left to the input whole.

// The text without the blanks, tabs and line breaks a copy drags along.
std::string_view TrimPastedText(std::string_view text);

enum class TMaskForm { PrefixLength, Dotted };

struct TAddressWithMask {
    std::string address;
    std::string mask; // decimal prefix length or dotted mask, as `form` says
    TMaskForm form;
};

// "a.b.c.d/nn", "a.b.c.d/m.m.m.m" or "a.b.c.d m.m.m.m"; a wildcard in place
// of the mask (ones contiguous from the right) comes back as its mask.
std::optional<TAddressWithMask> SplitIPv4WithMask(std::string_view text);

struct TIPv6WithPrefix {
    std::string address;
    std::string prefixLength;
};

// "addr/nn", nn from 0 to 128.
std::optional<TIPv6WithPrefix> SplitIPv6WithPrefix(std::string_view text);

struct TIPv4RangeEnds {
    std::string first;
    std::string last;
};

// "a.b.c.d - e.f.g.h" (blanks optional), or a CIDR block "a.b.c.d/nn", whose
// ends are its network and broadcast addresses.
std::optional<TIPv4RangeEnds> SplitIPv4Range(std::string_view text);

} // namespace kavlo
