#pragma once

#include "core/analysis/inputnumber.h"
#include "core/analysis/resultrow.h"
#include "core/catv/thermalnoise.h"
#include "core/numbers/numbertext.h"

#include <optional>
#include <vector>

namespace kavlo {

// What the noise calculator is asked.
struct TNoiseQuestion {
    TInputNumber bandwidth = kDefaultNoiseBandwidth;
    TInputNumber temperature = kNoiseReferenceTemperature;
    TInputNumber impedance = kDefaultImpedance;
    // The level into an amplifier and its noise figure.
    TInputNumber level{};
    TInputNumber noiseFigure{};
    // The C/N of each stage of a cascade, empty for a list that is not one,
    // and how often the list repeats.
    std::optional<std::vector<double>> stages{};
    // No list at all: no stages, and no fault either.
    bool stagesLeftOut = false;
    TInputNumber repeats = 1;
};

// Each result is empty where the numbers it needs are missing or give none;
// left out where it needs an input that is left out.
struct TNoiseAnalysis {
    std::optional<TNoiseFloor> floor;
    std::optional<double> carrierToNoisedB;
    std::optional<double> cascadedB;
    bool floorLeftOut = false;
    bool carrierToNoiseLeftOut = false;
    bool cascadeLeftOut = false;
};

TNoiseAnalysis AnalyzeNoise(const TNoiseQuestion& question);

// The noise floor in dBm, dBmV and dBµV, then the C/N into the amplifier.
TResultRows NoiseFloorRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators);
// The C/N of the cascade.
TResultRows CascadeRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators);
// Both, as the noise sheet shows them.
TResultRows NoiseRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators);

} // namespace kavlo
