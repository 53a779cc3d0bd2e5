#pragma once

#include "core/analysis/cableanalysis.h"
#include "core/analysis/loadanalysis.h"
#include "core/analysis/noiseanalysis.h"
#include "core/analysis/resultrow.h"

// The answers of kavlo-cli's cable, noise, cascade and load commands: the
// sheets' rows, a value the question did not ask for left without a text
// (null in JSON, left out for people), "." as decimal point.
namespace kavlo {

// The law's constant and exponent, then for the low and the high frequency
// the frequency and its losses, then the tilt.
TResultRows CableAnswerRows(
    const TCableAnalysis& analysis, const std::optional<double>& low, const std::optional<double>& high);

// The noise floor, and the C/N into the amplifier where one was given.
TResultRows NoiseAnswerRows(const TNoiseAnalysis& analysis);
TResultRows CascadeAnswerRows(const TNoiseAnalysis& analysis);

TResultRows LoadPowerAnswerRows(const TLoadAnalysis& analysis);
TResultRows PerChannelAnswerRows(const TLoadAnalysis& analysis);

} // namespace kavlo
