/*
 * Checks a number against a rule and explains a refusal, both from one table that pairs each rule
 * with its test and its reason. Because Admits and NumberRuleError use the same entry, the verdict
 * and the explanation cannot drift apart.
 */
#include "core/analysis/numberrules.h"

#include "core/catv/inputchecks.h"

#include <array>
#include <cmath>

namespace kavlo {
namespace {

struct TRuleEntry {
    TNumberRule rule;
    bool (*admits)(double);
    TInputReason refusal;
};

// In the order of TNumberRule.
constexpr std::array<TRuleEntry, 5> kRules{{
    {TNumberRule::number, [](double x) { return std::isfinite(x); }, TInputReason::NotANumber},
    {TNumberRule::positive, IsPositive, TInputReason::NotAboveZero},
    {TNumberRule::notNegative, [](double x) { return std::isfinite(x) && x >= 0; }, TInputReason::BelowZero},
    {TNumberRule::wholeCount, IsWholeCount, TInputReason::NotAWholeCount},
    {TNumberRule::celsius, IsCelsiusTemperature, TInputReason::NotAboveAbsoluteZero},
}};

// Lookups use the rule's number as the index, so each entry must stand at its own rule's position.
// Swapping two entries stops the build; a rule added to the enum also needs an entry here.
constexpr bool InOrder()
{
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (static_cast<std::size_t>(kRules[i].rule) != i)
            return false;
    return true;
}
static_assert(InOrder());

} // namespace

bool Admits(TNumberRule rule, double x)
{
    return kRules[static_cast<std::size_t>(rule)].admits(x);
}

TInputError NumberRuleError(TNumberRule rule, double x, std::string_view shown)
{
    const TRuleEntry& entry = kRules[static_cast<std::size_t>(rule)];
    return entry.admits(x) ? TInputError{} : InputError(entry.refusal, shown);
}

} // namespace kavlo
