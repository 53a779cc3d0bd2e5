#pragma once

#include "cli/runcontext.h"
#include "core/analysis/resultrow.h"

namespace kavlo::cli {

// The answer to an input: a JSON line, or for people a labelled block for
// an argument and the values on one line in a batch.
void WriteRowsAnswer(TRunContext& context, const TInput& input, const TResultRows& rows);

// One item of a long answer (a block of a split, a subnet of a row): a JSON
// line, or the values on one line.
void WriteRowsLine(TRunContext& context, const TInput& input, const TResultRows& rows);

} // namespace kavlo::cli
