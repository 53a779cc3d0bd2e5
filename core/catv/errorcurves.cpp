/*
 * Samples the bit error rate of one constellation at evenly spaced MERs.
 */
#include "core/catv/errorcurves.h"

#include "core/catv/errorrates.h"

#include <cmath>

namespace kavlo {

TCurve BitErrorCurve(int constellationIndex, double fromDb, double toDb, double stepDb, double lowestBer)
{
    TCurve curve;
    if (!(stepDb > 0) || !std::isfinite(fromDb) || !std::isfinite(toDb) || !(toDb >= fromDb))
        return curve;
    // The 1e-9 keeps the end point when the quotient rounds just below a whole number: 0.3 / 0.1
    // gives 2.9999999999999996, which floor alone would cut to 2.
    const auto steps = static_cast<long>(std::floor((toDb - fromDb) / stepDb + 1e-9));
    for (long i = 0; i <= steps; ++i) {
        const double mer = fromDb + static_cast<double>(i) * stepDb;
        const auto rates = ErrorRates(constellationIndex, mer);
        if (!rates)
            return {};
        curve.push_back({mer, rates->bitErrorRate});
        if (rates->bitErrorRate < lowestBer)
            break;
    }
    return curve;
}

} // namespace kavlo
