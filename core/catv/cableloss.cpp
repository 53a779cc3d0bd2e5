/*
 * Fits a cable's attenuation to a power law and reads losses from it. CableLaw turns one or two
 * data sheet points into a law, CableLossAt applies that law to a run's length and temperature,
 * and CableTilt calls it at two frequencies. Each step returns empty as soon as a value is
 * unusable, so callers must test every result. For example, 6 dB at 100 MHz and 12 dB at 400 MHz
 * give n = 0.5 and c = 0.6.
 */
#include "core/catv/cableloss.h"

#include "core/catv/inputchecks.h"

#include <cmath>

namespace kavlo {

namespace {

bool IsValid(const TCablePoint& point)
{
    return IsPositive(point.frequency) && IsPositive(point.dBPer100m);
}

std::optional<double> Finite(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

} // namespace

std::optional<TCableLaw> CableLaw(const TCablePoint& first, const std::optional<TCablePoint>& second)
{
    if (!IsValid(first) || (second && !IsValid(*second)))
        return std::nullopt;
    double n = kSinglePointExponent;
    if (second) {
        // Equal frequencies would make the divisor ln(1) = 0.
        if (second->frequency == first.frequency)
            return std::nullopt;
        // Two points of A = c * f^n: n = ln(A2 / A1) / ln(f2 / f1).
        // Equal attenuations are n = 0, not the -0 of a falling frequency ratio.
        n = std::log(second->dBPer100m / first.dBPer100m) / std::log(second->frequency / first.frequency) + 0.0;
    }
    const std::optional<double> c = Finite(first.dBPer100m / std::pow(first.frequency, n));
    const std::optional<double> exponent = Finite(n);
    // A tiny quotient can underflow to 0, which is finite but would make the cable lossless at
    // every frequency.
    if (!c || !exponent || *c <= 0)
        return std::nullopt;
    return TCableLaw{*c, *exponent};
}

std::optional<TCableLoss> CableLossAt(const TCableLaw& law, const TCableRun& run, double frequency)
{
    if (!IsPositive(frequency) || !std::isfinite(run.length) || run.length < 0
        || !IsCelsiusTemperature(run.temperature))
        return std::nullopt;
    // Copper and dielectric losses grow linearly with temperature about 20 degC.
    const double factor = 1 + run.coefficient * (run.temperature - kReferenceTemperature) / 100;
    // A strong coefficient in the cold can turn the factor negative, and so the loss into gain:
    // 0.5 % at -200 degC gives 1 - 1.1 = -0.1.
    if (!IsPositive(factor))
        return std::nullopt;
    const std::optional<double> perHundred = Finite(law.c * std::pow(frequency, law.n) * factor);
    if (!perHundred)
        return std::nullopt;
    // With c = 0.6 and n = 0.5, 50 m at 400 MHz and 20 degC lose 12 * 50 / 100 = 6 dB.
    const std::optional<double> loss = Finite(*perHundred * run.length / 100);
    if (!loss)
        return std::nullopt;
    return TCableLoss{frequency, *perHundred, *loss};
}

std::optional<TCableTilt> CableTilt(const TCableLaw& law, const TCableRun& run, double low, double high)
{
    // The lower frequency must come first, as nothing sorts them and swapped ones reverse the
    // tilt's sign.
    const std::optional<TCableLoss> lowLoss = CableLossAt(law, run, low);
    const std::optional<TCableLoss> highLoss = CableLossAt(law, run, high);
    if (!lowLoss || !highLoss)
        return std::nullopt;
    return TCableTilt{*lowLoss, *highLoss, TiltdB(*lowLoss, *highLoss)};
}

} // namespace kavlo
