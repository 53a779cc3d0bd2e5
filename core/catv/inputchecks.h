#pragma once

#include <cmath>

namespace kavlo {

// A length, frequency, bandwidth or temperature the link tools can compute with.
inline bool IsPositive(double x)
{
    return std::isfinite(x) && x > 0;
}

// Absolute zero on the Celsius scale: no temperature lies at or below it.
inline constexpr double kAbsoluteZeroCelsius = -273.15;

// A temperature in degrees Celsius that matter can have.
inline bool IsCelsiusTemperature(double x)
{
    return std::isfinite(x) && x > kAbsoluteZeroCelsius;
}

// A number of channels or of repeated stages.
inline bool IsWholeCount(double x)
{
    return std::isfinite(x) && x >= 1 && x == std::trunc(x);
}

} // namespace kavlo
