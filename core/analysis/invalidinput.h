#pragma once

#include "core/analysis/resultrow.h"
#include "core/net/inputerror.h"

namespace kavlo {

// The answer to an input that is not valid, for machines: the general
// message id, the reason's stable id and its sentence in the language of
// the run.
TResultRows InvalidInputRows(const TInputError& error);

} // namespace kavlo
