#include "core/catv/channelload.h"

#include "core/catv/impedancelevels.h"
#include "core/catv/inputchecks.h"

#include <cmath>

namespace kavlo {

namespace {

// A rise from the lowest channel to the highest: finite and not negative.
bool IsTilt(double tiltdB)
{
    return std::isfinite(tiltdB) && tiltdB >= 0;
}

// 10 * log10 of sum over i = 0 .. N-1 of 10^(step * i / 10), the geometric
// series (r^N - 1) / (r - 1) with r = 10^(step / 10), in logarithms so that
// neither a long load nor a small step loses digits or overflows early.
double SeriesdB(double channels, double stepdB)
{
    if (stepdB == 0)
        return 10 * std::log10(channels);
    const double lnRatio = stepdB / 10 * std::log(10.0);
    const double span = channels * lnRatio;
    // For a rising series factor out its last term, for a falling one its first.
    if (lnRatio > 0) {
        const double ratio = -std::expm1(-span) / -std::expm1(-lnRatio);
        return 10 * std::log10(ratio) + stepdB * (channels - 1);
    }
    return 10 * std::log10(std::expm1(span) / std::expm1(lnRatio));
}

} // namespace

std::optional<TLoadPower> LoadPower(const TChannelLoad& load, double impedance)
{
    // A falling tilt would put the highest channel below the lowest one.
    if (!IsWholeCount(load.channels) || !std::isfinite(load.lowestdBmV) || !IsTilt(load.tiltdB))
        return std::nullopt;
    const double step = load.channels > 1 ? load.tiltdB / (load.channels - 1) : 0;
    const double highest = load.channels > 1 ? load.lowestdBmV + load.tiltdB : load.lowestdBmV;
    // Powers add: P_total = sum of 10^(L_i / 10), the levels L_i in dB.
    const double total = load.lowestdBmV + SeriesdB(load.channels, step);
    if (!std::isfinite(total) || !std::isfinite(highest))
        return std::nullopt;
    const std::optional<double> totaldBm = dBmVTodBm(total, impedance);
    if (!totaldBm)
        return std::nullopt;
    return TLoadPower{total, *totaldBm, highest};
}

std::optional<double> PerChannelLevel(double totaldBmV, double channels)
{
    if (!IsWholeCount(channels) || !std::isfinite(totaldBmV))
        return std::nullopt;
    return totaldBmV - 10 * std::log10(channels);
}

} // namespace kavlo
