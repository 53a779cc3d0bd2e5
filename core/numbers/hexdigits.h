#pragma once

namespace kavlo {

// The digits the address notations of the pages write: upper case, no prefix.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";
// The lower-case digits of the RFC 5952 texts, reverse zones and MAC addresses.
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

// The value of an ASCII hexadecimal digit in either case, or -1. Bytes
// outside ASCII are never digits.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace kavlo
