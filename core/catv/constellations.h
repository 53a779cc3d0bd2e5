#pragma once

#include <array>
#include <string_view>

namespace kavlo {

// A modulation of a cable-television channel.
struct TConstellation {
    std::string_view name;
    int bitsPerSymbol;
};

// In the order of the bandwidth page's drop-down list: the item index
// selects the row.
inline constexpr std::array<TConstellation, 11> kConstellations{{
    {"QPSK", 2},
    {"8-PSK", 3},
    {"16-QAM", 4},
    {"32-QAM", 5},
    {"64-QAM", 6},
    {"128-QAM", 7},
    {"256-QAM", 8},
    {"512-QAM", 9},
    {"1024-QAM", 10},
    {"2048-QAM", 11},
    {"4096-QAM", 12},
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

} // namespace kavlo
