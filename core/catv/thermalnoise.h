#pragma once

#include <optional>
#include <span>

namespace kavlo {

// The Boltzmann constant in J/K, exact since the 2019 SI.
inline constexpr double kBoltzmann = 1.380649e-23;
// The reference temperature of noise figures, in kelvin.
inline constexpr double kNoiseReferenceTemperature = 290;
// One analogue channel of the North American plan, in MHz.
inline constexpr double kDefaultNoiseBandwidth = 4;
inline constexpr double kDefaultImpedance = 75;

// The thermal noise floor as a power level and as voltage levels across an
// impedance.
struct TNoiseFloor {
    double dBm;
    double dBmV;
    double dBuV;
};

// N = k * T * B with T in kelvin, B in MHz, at the impedance in ohms. Empty
// unless T, B and the impedance are positive and the levels finite.
std::optional<TNoiseFloor> NoiseFloor(double bandwidth, double temperature, double impedance);

// C/N = level - NF - N(dBmV) of an amplifier with noise figure NF (dB) fed
// with `level` dBmV. Empty unless every value is finite and NF is not negative.
std::optional<double> CarrierToNoise(double level, double noiseFigure, const TNoiseFloor& floor);

// The C/N of stages in cascade, each listed `repeats` times:
// -10 * log10(repeats * sum(10^(-CN_i / 10))). Empty for no stages, a
// repeat count that is not a whole number of at least 1, a value that is not
// finite, or a sum beyond the double range.
std::optional<double> CascadeCarrierToNoise(std::span<const double> stages, double repeats = 1);

} // namespace kavlo
