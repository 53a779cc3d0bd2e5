#pragma once

namespace kavlo {

// The digits every hexadecimal notation writes: upper case, no prefix.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";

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
