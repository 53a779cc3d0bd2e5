#include "core/numbers/levelnumber.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kavlo {

TLevelNumber ReadLevelNumber(std::string_view text, const TNumberSeparators& separators)
{
    // No text denotes NaN, so a NaN fallback tells "no number" apart.
    const std::optional<double> read = TextToFloatDef(text, std::numeric_limits<double>::quiet_NaN(), separators);
    if (!read)
        return {0, lfOutOfRange};
    if (std::isnan(*read))
        return {0, lfNotANumber};
    // "-0" is zero: adding 0 drops the sign, so no result shows "-0".
    return {*read + 0.0, lfNone};
}

} // namespace kavlo
