#pragma once

#include "core/analysis/resultrow.h"
#include "core/catv/cableloss.h"
#include "core/numbers/numbertext.h"

#include <optional>

namespace kavlo {

// What the cable calculator is asked. A number is empty where its text is
// not one its input admits.
struct TCableQuestion {
    std::optional<double> frequency1{};
    std::optional<double> attenuation1{};
    // Without a second point the first stands alone (the square-root law).
    bool withSecondPoint = false;
    std::optional<double> frequency2{};
    std::optional<double> attenuation2{};
    std::optional<double> length{};
    std::optional<double> temperature = kReferenceTemperature;
    std::optional<double> coefficient = kDefaultTemperatureCoefficient;
    // The frequencies of interest in MHz.
    std::optional<double> low{};
    std::optional<double> high{};
};

// Each result is empty where the numbers it needs are missing or give none.
struct TCableAnalysis {
    std::optional<TCableLaw> law;
    std::optional<TCableLoss> low;
    std::optional<TCableLoss> high;
    // The loss at the high frequency minus that at the low one.
    std::optional<double> tiltdB;
};

TCableAnalysis AnalyzeCable(const TCableQuestion& question);

// The exponent, the losses per 100 m and over the length at the low and
// the high frequency, and the tilt, as the cable sheet shows them.
TResultRows CableRows(const TCableAnalysis& analysis, const TNumberSeparators& separators);

} // namespace kavlo
