/*
 * Reads a field as a number or as the reason it is refused; both functions test for empty, then
 * for finite, before they consult the rule.
 */
#include "gui/kit/fieldrules.h"

#include "gui/kit/utf8text.h"

#include <QLineEdit>

#include <cmath>

kavlo::TInputNumber ReadField(const TRegionalNumbers& numbers, const QLineEdit* field, TFieldRule rule)
{
    if (field->text().isEmpty())
        return {};
    const kavlo::TLevelNumber number = numbers.Number(field);
    // An empty optional<double> means refused, unlike the {} for an empty field; swapping them
    // would make a bad text read as nothing typed.
    if (!number.IsFinite() || !std::isfinite(number.value) || !kavlo::Admits(rule, number.value))
        return std::optional<double>();
    return number.value;
}

kavlo::TInputError FieldError(const TRegionalNumbers& numbers, const QLineEdit* field, TFieldRule rule)
{
    if (field->text().isEmpty())
        return {};
    const std::string text = ToUtf8(field->text());
    const kavlo::TLevelNumber number = numbers.Number(field);
    if (!number.IsFinite() || !std::isfinite(number.value))
        return kavlo::InputError(kavlo::TInputReason::NotANumber, text);
    return kavlo::NumberRuleError(rule, number.value, text);
}
