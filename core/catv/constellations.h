#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kavlo {

// How a constellation's points are placed, which decides its error rates.
enum TConstellationShape {
    csSquareQam, // an even number of bits: a square grid (QPSK is 4-QAM)
    csCrossQam, // an odd number of bits from 5 on: a square with its corners cut
    csPsk, // points on a circle
};

// A modulation of a cable-television channel.
struct TConstellation {
    std::string_view name;
    int bitsPerSymbol;
    TConstellationShape shape;
};

// In the order of the bandwidth page's drop-down list: the item index
// selects the row.
inline constexpr std::array<TConstellation, 11> kConstellations{{
    {"QPSK", 2, csSquareQam},
    {"8-PSK", 3, csPsk},
    {"16-QAM", 4, csSquareQam},
    {"32-QAM", 5, csCrossQam},
    {"64-QAM", 6, csSquareQam},
    {"128-QAM", 7, csCrossQam},
    {"256-QAM", 8, csSquareQam},
    {"512-QAM", 9, csCrossQam},
    {"1024-QAM", 10, csSquareQam},
    {"2048-QAM", 11, csCrossQam},
    {"4096-QAM", 12, csSquareQam},
}};

// The item the page starts with, "16-QAM".
inline constexpr int kDefaultConstellation = 2;

// Bits per symbol of the item at `index`; 0 when there is no such item
// (a list with nothing selected), which the rate functions refuse.
constexpr int BitsPerSymbol(int index)
{
    if (index < 0 || index >= static_cast<int>(kConstellations.size()))
        return 0;
    return kConstellations[static_cast<std::size_t>(index)].bitsPerSymbol;
}

// The item a name denotes, regardless of case, blanks and hyphens: "256-QAM",
// "256qam" and "256 QAM" name the same modulation.
std::optional<int> ConstellationIndex(std::string_view name);

} // namespace kavlo
