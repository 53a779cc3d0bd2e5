#include "gui/kit/fieldrules.h"

#include "core/catv/inputchecks.h"

#include <QLineEdit>

#include <cmath>

namespace {

bool Admits(TFieldRule rule, double x)
{
    switch (rule) {
    case TFieldRule::number:
        return true;
    case TFieldRule::positive:
        return x > 0;
    case TFieldRule::notNegative:
        return x >= 0;
    case TFieldRule::wholeCount:
        return x >= 1 && x == std::trunc(x);
    case TFieldRule::celsius:
        return kavlo::IsCelsiusTemperature(x);
    }
    return false;
}

} // namespace

kavlo::TInputNumber ReadField(const TRegionalNumbers& numbers, const QLineEdit* field, TFieldRule rule)
{
    if (field->text().isEmpty())
        return {};
    const kavlo::TLevelNumber number = numbers.Number(field);
    if (!number.IsFinite() || !std::isfinite(number.value) || !Admits(rule, number.value))
        return std::optional<double>();
    return number.value;
}

bool IsFieldValid(const TRegionalNumbers& numbers, const QLineEdit* field, TFieldRule rule)
{
    return !ReadField(numbers, field, rule).IsRefused();
}
