#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kavlo::cli {

// A word of an option or an input and what it stands for: a constant table,
// so that no run builds a map for a command it does not answer.
template <typename Value>
struct TNamedValue {
    std::string_view name;
    Value value;
};

template <typename Value, std::size_t N>
std::optional<Value> ValueNamed(const TNamedValue<Value> (&table)[N], std::string_view name)
{
    for (const TNamedValue<Value>& entry : table)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

// The same, ASCII letters compared regardless of case: "dbmv" is dBmV.
template <typename Value, std::size_t N>
std::optional<Value> ValueNamedIgnoringCase(const TNamedValue<Value> (&table)[N], std::string_view name)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const TNamedValue<Value>& entry : table) {
        bool same = entry.name.size() == name.size();
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = lower(entry.name[i]) == lower(name[i]);
        if (same)
            return entry.value;
    }
    return std::nullopt;
}

} // namespace kavlo::cli
