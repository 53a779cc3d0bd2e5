#include "core/analysis/numberrow.h"

#include "core/kvlang.h"

namespace kavlo {

TResultRow NumberRow(
    const TNumberRowName& name, const std::optional<double>& value, const TNumberSeparators& separators)
{
    TResultRow row{name.caption, name.key, {}, {}, name.column, name.unit};
    if (value) {
        row.value = *value;
        row.text = FormatValue(*value, separators);
    } else {
        row.text = Text(kvlang::rs_invalid_input);
    }
    return row;
}

} // namespace kavlo
