/*
 * Finds a constellation's index by name, comparing keys without case, hyphens or blanks.
 */
#include "core/catv/constellations.h"

#include <string>

namespace kavlo {
namespace {

std::string NameKey(std::string_view name)
{
    std::string key;
    // Both "64-QAM" and "64 qam" become "64qam"; only ASCII letters are folded, independent of the
    // locale.
    for (const char c : name)
        if (c != '-' && c != ' ')
            key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

} // namespace

std::optional<int> ConstellationIndex(std::string_view name)
{
    const std::string wanted = NameKey(name);
    // Should two names share a key, the lower index wins.
    for (std::size_t i = 0; i < kConstellations.size(); ++i)
        if (NameKey(kConstellations[i].name) == wanted)
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace kavlo
