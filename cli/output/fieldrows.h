#pragma once

#include "cli/runcontext.h"
#include "core/analysis/resultrow.h"

namespace kavlo::cli {

// The values of the keys --field names, bare and tab-separated on one line,
// in the order named: for a shell's variables. A value the line has none of
// (null in JSON, or a key of another kind of line) is "-".
void WriteFieldRows(TRunContext& context, const TInput& input, const TResultRows& rows);

} // namespace kavlo::cli
