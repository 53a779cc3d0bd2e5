#pragma once

#include "core/analysis/inputnumber.h"
#include "core/analysis/resultrow.h"
#include "core/catv/cableloss.h"
#include "core/numbers/numbertext.h"

#include <optional>

namespace kavlo {

// What the cable calculator is asked.
struct TCableQuestion {
    TInputNumber frequency1{};
    TInputNumber attenuation1{};
    // Without a second point the first stands alone (the square-root law).
    bool withSecondPoint = false;
    TInputNumber frequency2{};
    TInputNumber attenuation2{};
    TInputNumber length{};
    TInputNumber temperature = kReferenceTemperature;
    TInputNumber coefficient = kDefaultTemperatureCoefficient;
    // The frequencies of interest in MHz.
    TInputNumber low{};
    TInputNumber high{};
};

// Each result is empty where the numbers it needs are missing or give none;
// left out where it needs an input that is left out.
struct TCableAnalysis {
    std::optional<TCableLaw> law;
    std::optional<TCableLoss> low;
    std::optional<TCableLoss> high;
    // The loss at the high frequency minus that at the low one.
    std::optional<double> tiltdB;
    bool lawLeftOut = false;
    bool lowLeftOut = false;
    bool highLeftOut = false;
    bool tiltLeftOut = false;
};

TCableAnalysis AnalyzeCable(const TCableQuestion& question);

// The exponent, the losses per 100 m and over the length at the low and
// the high frequency, and the tilt, as the cable sheet shows them.
TResultRows CableRows(const TCableAnalysis& analysis, const TNumberSeparators& separators);

} // namespace kavlo
