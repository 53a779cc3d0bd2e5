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

} // namespace kavlo::cli
