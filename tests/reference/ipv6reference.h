#pragma once

// A slow IPv6 reader written from what the reader accepts, not from how it
// works: instead of filling in the "::" and scanning the result, it splits
// the text at its first "::" and counts the groups on each side. Clarity over
// speed; no shared code with the core.

#include "tests/reference/ipv4reference.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// The 16-bit groups of "g:g:...:g", where the last part may be a dotted
// IPv4 tail (two groups) if `tailAllowed`; nothing for any other text. The
// empty text is no groups.
inline std::optional<std::vector<std::uint16_t>> ReadGroups(std::string_view text, bool tailAllowed)
{
    std::vector<std::uint16_t> groups;
    if (text.empty())
        return groups;
    std::vector<std::string> parts{""};
    for (char c : text) {
        if (c == ':')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    const std::string hex = "0123456789abcdefABCDEF";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part.find('.') != std::string::npos) {
            // A dotted tail: only last, of decimal parts, its first part at
            // most four characters like any group.
            if (!last || !tailAllowed || part.find_first_not_of("0123456789.") != std::string::npos
                || part.find('.') > 4)
                return std::nullopt;
            const std::optional<std::uint32_t> address = ReadDotted(part);
            if (!address)
                return std::nullopt;
            groups.push_back(static_cast<std::uint16_t>(*address >> 16));
            groups.push_back(static_cast<std::uint16_t>(*address & 0xFFFF));
            continue;
        }
        if (part.empty() || part.size() > 4 || part.find_first_not_of(hex) != std::string::npos)
            return std::nullopt;
        groups.push_back(static_cast<std::uint16_t>(std::stoul(part, nullptr, 16)));
    }
    return groups;
}

// The sixteen bytes a typed text denotes, or nothing.
inline std::optional<std::array<std::uint8_t, 16>> ReadIPv6(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) < 33)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) < 33)
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;

    std::vector<std::uint16_t> groups;
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos) {
        const auto all = ReadGroups(text, true);
        if (!all || all->size() != 8)
            return std::nullopt;
        groups = *all;
    } else {
        const auto left = ReadGroups(text.substr(0, gap), false);
        const auto right = ReadGroups(text.substr(gap + 2), true);
        if (!left || !right)
            return std::nullopt;
        // Between two groups "::" may stand for none at all; at either end
        // of the text it stands for one group at least.
        const std::size_t most = !left->empty() && !right->empty() ? 8 : 7;
        const std::size_t given = left->size() + right->size();
        if (given > most)
            return std::nullopt;
        groups = *left;
        groups.resize(8 - right->size(), 0);
        groups.insert(groups.end(), right->begin(), right->end());
    }
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t g = 0; g < 8; ++g) {
        bytes[2 * g] = static_cast<std::uint8_t>(groups[g] >> 8);
        bytes[2 * g + 1] = static_cast<std::uint8_t>(groups[g]);
    }
    return bytes;
}

} // namespace reference
