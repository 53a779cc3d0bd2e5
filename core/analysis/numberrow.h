#pragma once

#include "core/analysis/resultrow.h"
#include "core/numbers/numbertext.h"

#include <optional>
#include <string_view>

namespace kavlo {

// How a row of a CATV calculator is captioned, keyed and measured.
struct TNumberRowName {
    Message caption;
    std::string_view key;
    Message unit{};
    Message column{};
};

// A number of a CATV calculator as its field shows it ("%.6f" under the
// separators), or the invalid-input message and no value where the inputs
// give none.
TResultRow NumberRow(
    const TNumberRowName& name, const std::optional<double>& value, const TNumberSeparators& separators);

// The same, with no text at all where there is no value because an input
// it needs is left out.
TResultRow NumberRow(
    const TNumberRowName& name, const std::optional<double>& value, bool leftOut, const TNumberSeparators& separators);

// One number of a result that may be missing, as a row takes it.
template <class TResult>
std::optional<double> Member(const std::optional<TResult>& result, double TResult::*member)
{
    return result ? std::optional<double>((*result).*member) : std::nullopt;
}

} // namespace kavlo
