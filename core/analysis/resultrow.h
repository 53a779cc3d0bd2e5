#pragma once

#include "core/i18n/messages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavlo {

// A count too large for 64 bits (an IPv6 prefix's addresses), kept as its
// decimal digits so JSON can write it as an exact number.
struct TDecimalCount {
    std::string digits;
    friend bool operator==(const TDecimalCount&, const TDecimalCount&) = default;
};

// What a row holds for machines: JSON writes it as it is. monostate is a
// value the input has none of (null in JSON), never a failure.
using TRowValue = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, TDecimalCount,
    std::vector<std::string>>;

// One answer of a calculator, as every front end renders it: the page's
// caption (or the command line's own label) by message id, the JSON key,
// the exact value, and the text people read in the chosen notation.
struct TResultRow {
    Message caption;
    // Lower-case snake_case with the unit as a suffix; a literal, so a row
    // never carries a key made at run time.
    std::string_view key;
    TRowValue value;
    std::string text;
    // What people read beside the caption: the column the value stands in
    // ("Low" of "Loss per 100 m (Low)") and its unit; empty for none.
    Message column{};
    Message unit{};
};

using TResultRows = std::vector<TResultRow>;

} // namespace kavlo
