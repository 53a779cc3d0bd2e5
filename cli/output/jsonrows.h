#pragma once

#include "cli/runcontext.h"
#include "core/analysis/resultrow.h"

namespace kavlo::cli {

// The one JSON writer of every answer: the input, then each row for
// machines under its key, as one line, streamed into the output with no
// document built. Broken UTF-8 in a text becomes U+FFFD.
void WriteJsonRows(TRunContext& context, const TInput& input, const TResultRows& rows);

} // namespace kavlo::cli
