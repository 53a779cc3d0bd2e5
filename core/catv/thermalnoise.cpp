#include "core/catv/thermalnoise.h"

#include "core/catv/impedancelevels.h"
#include "core/catv/inputchecks.h"

#include <cmath>

namespace kavlo {

std::optional<TNoiseFloor> NoiseFloor(double bandwidth, double temperature, double impedance)
{
    if (!IsPositive(bandwidth) || !IsPositive(temperature) || !IsPositive(impedance))
        return std::nullopt;
    // Johnson-Nyquist: the available noise power of a matched resistor, k * T * B.
    const std::optional<double> dBm = WattsTodBm(kBoltzmann * temperature * (bandwidth * 1e6));
    if (!dBm)
        return std::nullopt;
    const std::optional<double> dBmV = dBmTodBmV(*dBm, impedance);
    if (!dBmV)
        return std::nullopt;
    return TNoiseFloor{*dBm, *dBmV, dBmVAsdBuV(*dBmV)};
}

std::optional<double> CarrierToNoise(double level, double noiseFigure, const TNoiseFloor& floor)
{
    if (!std::isfinite(level) || !std::isfinite(noiseFigure) || noiseFigure < 0)
        return std::nullopt;
    // The amplifier adds its noise figure to the thermal floor at its input.
    const double cn = level - noiseFigure - floor.dBmV;
    if (!std::isfinite(cn))
        return std::nullopt;
    return cn;
}

std::optional<double> CascadeCarrierToNoise(std::span<const double> stages, double repeats)
{
    if (stages.empty() || !IsWholeCount(repeats))
        return std::nullopt;
    // Uncorrelated noise powers add: C/N = -10 * log10(sum of 10^(-CN_i / 10)).
    double sum = 0;
    for (const double cn : stages) {
        if (!std::isfinite(cn))
            return std::nullopt;
        sum += std::pow(10.0, -cn / 10);
    }
    sum *= repeats;
    if (!std::isfinite(sum) || sum <= 0)
        return std::nullopt;
    // 0 - x rather than -x, so that a ratio of 0 dB comes out without a sign.
    return 0.0 - 10 * std::log10(sum);
}

} // namespace kavlo
