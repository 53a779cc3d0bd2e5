#pragma once

#include <cmath>

namespace kavlo {

// A length, frequency, bandwidth or temperature the link tools can compute with.
inline bool IsPositive(double x)
{
    return std::isfinite(x) && x > 0;
}

// A number of channels or of repeated stages.
inline bool IsWholeCount(double x)
{
    return std::isfinite(x) && x >= 1 && x == std::trunc(x);
}

} // namespace kavlo
