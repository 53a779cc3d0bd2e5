#pragma once

#include "core/kvstruct/ipv4address.h"

#include <cstddef>
#include <string_view>

namespace kavlo {

// Dotted text in a fixed buffer, for lists that write thousands of addresses.
struct TIPv4Chars {
    char data[15] = {};
    std::size_t size = 0;

    std::string_view view() const { return {data, size}; }
};

// The same text as IPv4ToText, without allocating.
constexpr TIPv4Chars IPv4ToChars(TIPv4Address address)
{
    TIPv4Chars text;
    for (int index = 0; index < 4; ++index) {
        if (index > 0)
            text.data[text.size++] = '.';
        const unsigned octet = Octet(address, index);
        if (octet >= 100)
            text.data[text.size++] = static_cast<char>('0' + octet / 100);
        if (octet >= 10)
            text.data[text.size++] = static_cast<char>('0' + octet / 10 % 10);
        text.data[text.size++] = static_cast<char>('0' + octet % 10);
    }
    return text;
}

} // namespace kavlo
