#pragma once

#include <array>
#include <string_view>

namespace kavlo {

// A roll-off factor of the channel filter and where it is used. The channel
// width is (1 + roll-off) times the symbol rate; `widthFactor` holds that sum
// to 64 bits, as the width factor 1.15 always was.
struct TRollOff {
    double rollOff;
    long double widthFactor;
    std::string_view use;
};

inline constexpr std::array<TRollOff, 5> kCommonRollOffs{{
    {0.15, 1.15L, "J.83 Annex A"},
    {0.13, 1.13L, "J.83 Annex C"},
    {0.18, 1.18L, "J.83 Annex B, 64-QAM"},
    {0.12, 1.12L, "J.83 Annex B, 256-QAM"},
    {0.25, 1.25L, "DOCSIS upstream"},
}};

// The roll-off every answer assumed before it could be chosen.
inline constexpr double kDefaultRollOff = 0.15;

// A roll-off a channel filter can have.
constexpr bool IsRollOff(double rollOff)
{
    return rollOff >= 0 && rollOff <= 1; // false for NaN
}

// The width per symbol rate, 1 + `rollOff`; the listed roll-offs take their
// 64-bit factors. Only for a roll-off that IsRollOff.
constexpr long double WidthFactor(double rollOff)
{
    for (const TRollOff& common : kCommonRollOffs)
        if (common.rollOff == rollOff)
            return common.widthFactor;
    return 1.0L + rollOff;
}

} // namespace kavlo
