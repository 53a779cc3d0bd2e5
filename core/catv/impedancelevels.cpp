#include "core/catv/impedancelevels.h"

#include "core/catv/levelformulas.h"

#include <cmath>

namespace kavlo {

namespace {

// A NaN result is no failure for the level formulas, but nothing here may
// show one.
std::optional<double> Number(const TLevelNumber& level)
{
    if (!level.IsFinite() || !std::isfinite(level.value))
        return std::nullopt;
    return level.value;
}

} // namespace

std::optional<double> WattsTodBm(double watts)
{
    if (!std::isfinite(watts))
        return std::nullopt;
    return Number(mWTodBm(watts * 1000));
}

std::optional<double> dBmTodBmV(double dBm, double Z)
{
    const std::optional<double> dBuV = Number(dBmTodBuV(dBm, Z));
    if (!dBuV)
        return std::nullopt;
    return dBuVTodBmV(*dBuV);
}

std::optional<double> dBmVTodBm(double dBmV, double Z)
{
    return Number(dBuVTodBm(dBmVTodBuV(dBmV), Z));
}

double dBmVAsdBuV(double dBmV)
{
    return dBmVTodBuV(dBmV);
}

} // namespace kavlo
