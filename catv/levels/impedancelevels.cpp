#include "catv/levels/impedancelevels.h"

#include "catv/levels/levelformulas.h"

#include <cmath>

namespace kavlo {

namespace {

// A NaN result is no failure for the level formulas, but nothing here may
// show one.
std::optional<double> Number(const TLevel& level)
{
    if (!level || !std::isfinite(*level))
        return std::nullopt;
    return *level;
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
