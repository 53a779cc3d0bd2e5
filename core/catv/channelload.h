#pragma once

#include <optional>

namespace kavlo {

// A load of channels whose levels rise linearly in dB from the lowest
// channel to the highest by the tilt.
struct TChannelLoad {
    double channels;
    double lowestdBmV;
    double tiltdB = 0;
};

struct TLoadPower {
    double totaldBmV;
    double totaldBm;
    double highestdBmV;
};

// The sum of the channel powers, in dBmV and in dBm across the impedance
// (ohms), with the level of the highest channel. Empty unless the number of
// channels is a whole number of at least 1, the tilt not negative, every
// value finite and the impedance positive.
std::optional<TLoadPower> LoadPower(const TChannelLoad& load, double impedance);

// The level of each of `channels` equal channels that together carry
// `totaldBmV`: total - 10 * log10(N).
std::optional<double> PerChannelLevel(double totaldBmV, double channels);

} // namespace kavlo
