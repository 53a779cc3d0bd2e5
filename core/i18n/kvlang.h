#pragma once

#include "core/i18n/messages.h"

// The general messages that the calculator pages share.
namespace kvlang {

inline constexpr kavlo::Message rs_invalid_input{"kvlang.rs_invalid_input", "< invalid input >"};
inline constexpr kavlo::Message rs_incorrect_data{"kvlang.rs_incorrect_data", "Incorrect data"};
inline constexpr kavlo::Message rs_class{"kvlang.rs_class", "Class: "};
inline constexpr kavlo::Message rs_single_host{"kvlang.rs_single_host", "Single host"};
inline constexpr kavlo::Message rs_point_to_point{"kvlang.rs_point_to_point", "Point to Point"};
inline constexpr kavlo::Message rs_limited_to_x{"kvlang.rs_limited_to_x", "Limited to %d"};
inline constexpr kavlo::Message rs_x_more_not_listed{"kvlang.rs_x_more_not_listed", "%d more not listed"};
// The clipboard entries of the lists and the pages.
inline constexpr kavlo::Message rs_copy{"kvlang.rs_copy", "Copy"};
inline constexpr kavlo::Message rs_copy_all_rows{"kvlang.rs_copy_all_rows", "Copy all rows"};
inline constexpr kavlo::Message rs_copy_results{"kvlang.rs_copy_results", "Copy results"};

// Every message in declaration order, for catalogue checks.
inline constexpr kavlo::Message kAll[] = {
    rs_invalid_input,
    rs_incorrect_data,
    rs_class,
    rs_single_host,
    rs_point_to_point,
    rs_limited_to_x,
    rs_x_more_not_listed,
    rs_copy,
    rs_copy_all_rows,
    rs_copy_results,
};

// "Limited to %d" with its placeholder replaced by `limit`. A translation
// that does not carry exactly one "%d" and no other directive is ignored.
std::string LimitedTo(int limit);

// "%d more not listed" with its placeholder replaced by `count`, a decimal
// number of any size, under the same rule.
std::string MoreNotListed(std::string_view count);

} // namespace kvlang
