#pragma once

#include "cli/output/textblock.h"
#include "cli/runcontext.h"
#include "core/analysis/resultrow.h"

namespace kavlo::cli {

// The rows for people as labelled lines: a list one item a line, a group
// of rows on one line, and a row with no value left out of a block and a
// dash on a batch's line.
TextBlock RowsBlock(const TResultRows& rows, bool oneLine);

// The rows as the answer to an input: a labelled block for an argument, the
// values on one line in a batch.
void WriteTextRows(TRunContext& context, const TInput& input, const TResultRows& rows);

} // namespace kavlo::cli
