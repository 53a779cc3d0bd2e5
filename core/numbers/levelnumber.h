#pragma once

#include "core/numbers/numbertext.h"

#include <string_view>

namespace kavlo {

// Why a level field holds no number.
enum TLevelFault {
    lfNone,
    lfNotANumber, // the text is no number, or a formula has no real result
    lfOutOfRange, // beyond the double range, or a formula's result would be infinite
};

// A number of the CATV pages, or which failure stands in its place. NaN is a
// number here: it is shown as "Nan", never taken for a failure.
struct TLevelNumber {
    double value = 0;
    TLevelFault fault = lfNone;

    constexpr bool IsNumber() const { return fault == lfNone; }
    // A number that a handed-over level may start from: neither a failure nor NaN.
    constexpr bool IsFinite() const { return fault == lfNone && value == value; }

    friend constexpr bool operator==(const TLevelNumber&, const TLevelNumber&) = default;
};

// The number a field's text denotes under the regional separators.
TLevelNumber ReadLevelNumber(std::string_view text, const TNumberSeparators& separators);

} // namespace kavlo
