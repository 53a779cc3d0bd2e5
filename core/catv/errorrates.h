#pragma once

#include <optional>

namespace kavlo {

// The error rates of an uncoded constellation on a channel with white
// Gaussian noise and Gray-coded bits: theoretical figures, no FEC.
struct TErrorRates {
    double symbolErrorRate;
    double bitErrorRate;
};

// The rates at a MER in dB, taken as Es/N0. Empty for a MER that is not
// finite or an index that names no constellation item. The symbol error
// rate of cross QAM, a four-neighbour bound, is held at 1 where it would pass it.
std::optional<TErrorRates> ErrorRates(int constellationIndex, double merDb);

// The bit error rate with no signal at all, the highest the constellation
// gives: no MER is needed for a target at or above it. 0 for no such item.
double BitErrorRateWithoutSignal(int constellationIndex);

// The MER in dB at which the bit error rate falls to `targetBer`, to within
// 1e-6 dB. Empty when every MER gives that rate or less (a target at or above
// BitErrorRateWithoutSignal), for a target that is not a positive number, and
// for an index that names no item.
std::optional<double> RequiredMer(int constellationIndex, double targetBer);

} // namespace kavlo
