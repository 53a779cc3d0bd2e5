#pragma once

#include "core/analysis/resultrow.h"

namespace kavlo {

// The answer to an input that is not valid, for machines: the reason's
// message id and its text in the language of the run.
TResultRows InvalidInputRows();

} // namespace kavlo
