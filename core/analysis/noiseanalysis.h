#pragma once

#include "core/analysis/resultrow.h"
#include "core/catv/thermalnoise.h"
#include "core/numbers/numbertext.h"

#include <optional>
#include <vector>

namespace kavlo {

// What the noise calculator is asked. A number is empty where its text is
// not one its input admits.
struct TNoiseQuestion {
    std::optional<double> bandwidth = kDefaultNoiseBandwidth;
    std::optional<double> temperature = kNoiseReferenceTemperature;
    std::optional<double> impedance = kDefaultImpedance;
    // The level into an amplifier and its noise figure.
    std::optional<double> level{};
    std::optional<double> noiseFigure{};
    // The C/N of each stage of a cascade, and how often the list repeats.
    std::optional<std::vector<double>> stages{};
    std::optional<double> repeats = 1;
};

// Each result is empty where the numbers it needs are missing or give none.
struct TNoiseAnalysis {
    std::optional<TNoiseFloor> floor;
    std::optional<double> carrierToNoisedB;
    std::optional<double> cascadedB;
};

TNoiseAnalysis AnalyzeNoise(const TNoiseQuestion& question);

// The noise floor in dBm, dBmV and dBµV, then the C/N into the amplifier.
TResultRows NoiseFloorRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators);
// The C/N of the cascade.
TResultRows CascadeRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators);
// Both, as the noise sheet shows them.
TResultRows NoiseRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators);

} // namespace kavlo
