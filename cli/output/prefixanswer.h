#pragma once

#include "cli/runcontext.h"

#include <string_view>

namespace kavlo::cli {

// One block of a list (split, deaggregate, aggregate, subnets --prefix):
// its text on a line, or {"prefix": "..."}.
void WritePrefixAnswer(TRunContext& context, std::string_view prefixText);

} // namespace kavlo::cli
