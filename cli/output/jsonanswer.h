#pragma once

#include "cli/runcontext.h"

#include <nlohmann/json.hpp>

namespace kavlo::cli {

// One JSON object on its own line; broken UTF-8 in a value becomes U+FFFD.
void WriteJsonAnswer(TRunContext& context, const nlohmann::ordered_json& answer);

// The input as a JSON value: a string, or null for a line too long to keep.
nlohmann::ordered_json JsonInput(const TInput& input);

} // namespace kavlo::cli
