#pragma once

#include <vector>

namespace kavlo {

// One point of a curve the core computes for a plot, in the units of its
// axes; the front end only draws it.
struct TCurvePoint {
    double x = 0;
    double y = 0;
};

using TCurve = std::vector<TCurvePoint>;

} // namespace kavlo
