/*
 * Builds one result row from a number that may be missing: the name's fields are copied, then
 * either the value and its formatted text or the invalid-input message is filled in, and the
 * second overload builds on the first.
 */
#include "core/analysis/numberrow.h"

#include "core/i18n/kvlang.h"

namespace kavlo {

TResultRow NumberRow(
    const TNumberRowName& name, const std::optional<double>& value, const TNumberSeparators& separators)
{
    TResultRow row;
    row.caption = name.caption;
    row.key = name.key;
    row.column = name.column;
    row.unit = name.unit;
    if (value) {
        row.value = *value;
        row.text = FormatValue(*value, separators);
    } else {
        row.text = Text(kvlang::rs_invalid_input);
    }
    return row;
}

TResultRow NumberRow(
    const TNumberRowName& name, const std::optional<double>& value, bool leftOut, const TNumberSeparators& separators)
{
    TResultRow row = NumberRow(name, value, separators);
    // The flag counts only without a value, so a computed number is still shown. The row's value
    // stays monostate either way; just the text differs.
    if (!value && leftOut)
        row.text.clear();
    return row;
}

} // namespace kavlo
