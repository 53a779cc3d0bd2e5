/*
 * Reads and writes numbers through the core's functions, handing them the decimal and group
 * separators of the default QLocale. They are copied at construction, so an existing object keeps
 * its old ones when that locale changes.
 */
#include "gui/kit/regionalnumbers.h"

#include "core/i18n/kvlang.h"
#include "gui/kit/utf8text.h"

#include <QLineEdit>
#include <QLocale>

TRegionalNumbers::TRegionalNumbers()
    : FDecimal(ToUtf8(QLocale().decimalPoint()))
    , FThousands(ToUtf8(QLocale().groupSeparator()))
{
}

kavlo::TLevelNumber TRegionalNumbers::Number(const QLineEdit* field) const
{
    return kavlo::ReadLevelNumber(ToUtf8(field->text()), Separators());
}

QString TRegionalNumbers::Write(double value) const
{
    return ToQString(kavlo::FormatValue(value, Separators()));
}

QString TRegionalNumbers::Write(const std::optional<double>& value) const
{
    // Dereferencing selects the double overload, which does the formatting.
    return value ? Write(*value) : ToQString(kavlo::Text(kvlang::rs_invalid_input));
}

QString TRegionalNumbers::Write(const kavlo::TLevelNumber& value) const
{
    return value.IsNumber() ? Write(value.value) : ToQString(kavlo::Text(kvlang::rs_invalid_input));
}
