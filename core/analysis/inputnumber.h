#pragma once

#include <initializer_list>
#include <optional>

namespace kavlo {

// A number a calculator is given: one its input admits; none because the
// input is left out (a field with nothing typed, an option not given); or
// none because its text is not one the input admits. A result that needs a
// left-out input shows nothing, one that needs a refused input shows the
// invalid-input message.
class TInputNumber {
public:
    // Left out.
    constexpr TInputNumber() = default;
    constexpr TInputNumber(double value)
        : FValue(value)
        , FLeftOut(false)
    {
    }
    // Refused.
    constexpr TInputNumber(std::nullopt_t)
        : FLeftOut(false)
    {
    }
    // Refused when empty.
    constexpr TInputNumber(std::optional<double> value)
        : FValue(value)
        , FLeftOut(false)
    {
    }

    constexpr explicit operator bool() const { return FValue.has_value(); }
    constexpr double operator*() const { return *FValue; }
    constexpr const std::optional<double>& Value() const { return FValue; }
    constexpr bool IsLeftOut() const { return FLeftOut; }
    constexpr bool IsRefused() const { return !FValue && !FLeftOut; }

private:
    std::optional<double> FValue;
    bool FLeftOut = true;
};

// Whether a result of these inputs shows nothing: one is left out and none
// is refused, since a refused text must still be seen as such.
constexpr bool IsLeftOut(std::initializer_list<TInputNumber> inputs)
{
    bool leftOut = false;
    for (const TInputNumber& input : inputs) {
        if (input.IsRefused())
            return false;
        leftOut = leftOut || input.IsLeftOut();
    }
    return leftOut;
}

} // namespace kavlo
