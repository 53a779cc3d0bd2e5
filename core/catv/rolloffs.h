#pragma once

#include "core/i18n/messages.h"

#include <array>

namespace kavlo {

// A roll-off factor of the channel filter and where it is used. The channel
// width is (1 + roll-off) times the symbol rate; `widthFactor` holds that sum
// to 64 bits, as the width factor 1.15 always was.
struct TRollOff {
    double rollOff;
    long double widthFactor;
    Message use;
};

inline constexpr std::array<TRollOff, 5> kCommonRollOffs{{
    {0.15, 1.15L, {"kvrolloff.rs_annex_a", "J.83 Annex A"}},
    {0.13, 1.13L, {"kvrolloff.rs_annex_c", "J.83 Annex C"}},
    {0.18, 1.18L, {"kvrolloff.rs_annex_b_64", "J.83 Annex B, 64-QAM"}},
    {0.12, 1.12L, {"kvrolloff.rs_annex_b_256", "J.83 Annex B, 256-QAM"}},
    {0.25, 1.25L, {"kvrolloff.rs_docsis_upstream", "DOCSIS upstream"}},
}};

// The roll-off every answer assumed before it could be chosen.
inline constexpr double kDefaultRollOff = 0.15;

// Why a roll-off is refused.
inline constexpr Message kRollOffReason{"kvquality.rs_fault_roll_off", "the roll-off lies from 0 to 1"};

// A roll-off a channel filter can have.
constexpr bool IsRollOff(double rollOff)
{
    return rollOff >= 0 && rollOff <= 1; // false for NaN
}

// The listed roll-off equal to `rollOff`, if any.
constexpr const TRollOff* CommonRollOff(double rollOff)
{
    for (const TRollOff& common : kCommonRollOffs)
        if (common.rollOff == rollOff)
            return &common;
    return nullptr;
}

// The width per symbol rate, 1 + `rollOff`; the listed roll-offs take their
// 64-bit factors. Only for a roll-off that IsRollOff.
constexpr long double WidthFactor(double rollOff)
{
    const TRollOff* common = CommonRollOff(rollOff);
    return common != nullptr ? common->widthFactor : 1.0L + rollOff;
}

} // namespace kavlo
