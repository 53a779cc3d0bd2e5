#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kavlo::cli {

// The JSON keys of a command's lines, in the order they are written; empty
// for a name that is no command.
std::span<const std::string_view> FieldKeys(std::string_view command);

// What is wrong with the keys of --field for the command, or nothing: each
// must be one of its keys. A check for CLI11, so a wrong key is a usage error.
std::string FieldProblem(std::string_view command, const std::string& keys);

} // namespace kavlo::cli
