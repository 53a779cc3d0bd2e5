#pragma once

namespace kavlo {

// The digits every hexadecimal notation writes: upper case, no prefix.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace kavlo
