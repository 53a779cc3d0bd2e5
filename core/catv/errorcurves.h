#pragma once

#include "core/numbers/curvepoint.h"

namespace kavlo {

// The bit error rate of a constellation against the MER, from `fromDb` to
// `toDb` in steps of `stepDb`, for a plot. It ends at the first rate below
// `lowestBer`, the bottom of the plot, so that it does not run on along it.
// Empty for an index that names no item or a range that is not one.
TCurve BitErrorCurve(int constellationIndex, double fromDb, double toDb, double stepDb, double lowestBer);

} // namespace kavlo
