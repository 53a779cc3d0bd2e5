#pragma once

#include <optional>

namespace kavlo {

// One point of a cable's data sheet: attenuation in dB per 100 m at a
// frequency in MHz.
struct TCablePoint {
    double frequency;
    double dBPer100m;
};

// Attenuation per 100 m as the power law A(f) = c * f^n, f in MHz.
struct TCableLaw {
    double c;
    double n;
};

// The exponent through a single point: the square-root law of conductor loss.
inline constexpr double kSinglePointExponent = 0.5;
inline constexpr double kReferenceTemperature = 20;
inline constexpr double kDefaultTemperatureCoefficient = 0.2;

// The law through one point (n = 0.5) or two (n from their ratio). Empty
// unless every frequency and attenuation is positive and finite and two
// points lie at different frequencies.
std::optional<TCableLaw> CableLaw(const TCablePoint& first, const std::optional<TCablePoint>& second);

// Length in metres; every loss is scaled by 1 + coefficient * (T - 20) / 100,
// the coefficient in % per degree Celsius.
struct TCableRun {
    double length;
    double temperature = kReferenceTemperature;
    double coefficient = kDefaultTemperatureCoefficient;
};

struct TCableLoss {
    double frequency;
    double dBPer100m;
    double dB;
};

// The loss of the run at a frequency in MHz. Empty unless the frequency is
// positive, the length not negative, the temperature above absolute zero,
// the temperature factor positive and every value finite.
std::optional<TCableLoss> CableLossAt(const TCableLaw& law, const TCableRun& run, double frequency);

struct TCableTilt {
    TCableLoss low;
    TCableLoss high;
    double dB;
};

// Tilt: the loss at the higher frequency of interest minus that at the lower.
inline double TiltdB(const TCableLoss& low, const TCableLoss& high)
{
    return high.dB - low.dB;
}

std::optional<TCableTilt> CableTilt(const TCableLaw& law, const TCableRun& run, double low, double high);

} // namespace kavlo
