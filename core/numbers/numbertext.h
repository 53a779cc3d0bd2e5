#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// The separators of the user's regional settings, as UTF-8 bytes. They come
// in as arguments so that reading and writing never depend on the C locale.
struct TNumberSeparators {
    std::string_view decimal = ".";
    std::string_view thousands = ",";
};

// The separators of the C locale: what the command line reads and writes.
inline constexpr TNumberSeparators kPointSeparators{};

// The number that `text` denotes, or `fallback` when it is not a number:
// leading blanks or tabs, an optional sign, digits with at most one decimal
// separator, an optional exponent, nothing after. A thousands separator
// anywhere makes the text not a number, and so does "." when the decimal
// separator is another one. Texts of 256 bytes or more are not numbers.
// Empty (no value) when the number lies beyond the double range; a number
// too small to represent reads as 0. A text never denotes NaN, so a NaN
// fallback tells "not a number" apart from every number.
std::optional<double> TextToFloatDef(std::string_view text, double fallback, const TNumberSeparators& separators);

// The reader of the level fields: a text that is not a number reads as 0.
std::optional<double> ParseValue(std::string_view text, const TNumberSeparators& separators);

// "%.6f" with the decimal separator placed, no grouping, and no sign before
// a value that rounds to zero; "Nan" for NaN.
std::string FormatValue(double x, const TNumberSeparators& separators);

// Six significant digits in scientific notation ("1.13151e-03"), for rates
// too small for six decimals; the decimal separator placed, "Nan" for NaN.
std::string FormatScientific(double x, const TNumberSeparators& separators);

} // namespace kavlo
