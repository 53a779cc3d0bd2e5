#pragma once

#include "cli/commands/ipv4facts.h"
#include "cli/runcontext.h"

namespace kavlo::cli {

// The JSON line of kavlo-cli ipv4: the hot path of a batch, a million lines
// of some five hundred bytes each.
void WriteIPv4JsonLine(TRunContext& context, const TInput& input, const TIPv4Facts& facts);

} // namespace kavlo::cli
