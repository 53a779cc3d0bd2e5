#pragma once

#include "core/net/inputerror.h"
#include "core/net/prefix.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// Why a text is not a prefix.
enum class TPrefixError : std::uint8_t {
    None,
    NotAnAddress, // the address part is not an address of the family
    BadPrefixLength, // the part after "/" (or the mask) is not a length of the family
    NonContiguousMask, // a dotted mask whose one-bits are not one leading run
};

// A reader's answer: the value when error is None, else why not, coarsely
// (`error`) and as the sentence names it (`detail`).
template <typename T>
struct TPrefixRead {
    T value{};
    TPrefixError error = TPrefixError::None;
    TInputError detail{};
    // An IPv6 address's zone index as typed after its "%", without the "%".
    std::string zone{};

    constexpr explicit operator bool() const { return error == TPrefixError::None; }
};

// A prefix length from 0 to `longest`: a number in the lenient integer
// syntax without a sign, a blank or anything else before it.
std::optional<std::uint8_t> ReadPrefixLengthUpTo(std::string_view text, std::uint8_t longest);

// "a.b.c.d", "a.b.c.d/nn", "a.b.c.d/m.m.m.m" or "a.b.c.d m.m.m.m", blanks
// around trimmed; a bare address is a /32. Octets are read by the core's
// lenient reader but without a sign; the length as above, after one "/".
// A dotted mask whose one-bits all trail is a wildcard (Cisco's form) and
// stands for the mask it inverts; 0.0.0.0 and 255.255.255.255 are masks.
TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view text);

// The address and the mask (dotted, or a length with or without "/") as two texts.
TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view address, std::string_view mask);

// "addr" or "addr/nn" with the core's IPv6 reader; a bare address is a /128.
// The address may carry a zone index, "fe80::1%eth0": one or more bytes, no
// blank, "%" or "/".
TPrefixRead<TIPv6Prefix> ReadIPv6Prefix(std::string_view text);

// Whether a dotted text is a mask or a wildcard, so the word after an
// address on a command line belongs to it.
bool IsMaskOrWildcardText(std::string_view text);

// IPv6 when the text holds a colon, IPv4 otherwise.
TPrefixRead<TIPPrefix> ReadIPPrefix(std::string_view text);

} // namespace kavlo
