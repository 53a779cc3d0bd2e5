#pragma once

#include "core/analysis/addressplananalysis.h"
#include "core/analysis/resultrow.h"

#include <cstddef>

// kavlo-cli plan: a row for each need, and the plan's summary.
namespace kavlo {

// The needs in the order the plan shows them: the placed ones in the order
// placed, then those without room as given.
std::size_t PlanRowCount(const TAddressPlanAnalysis& analysis);

// One line of the plan: the need, its block and hosts; a need without room
// keeps the length it asked for and has no block.
void PlanNeedRows(const TAddressPlanAnalysis& analysis, std::size_t row, TResultRows& rows);

// The parent, the blocks left, the address counts and the needs without room.
TResultRows PlanSummaryRows(const TAddressPlanAnalysis& analysis);

// Why needs have no room, empty when all have: the block too small for them
// all, or its free space cut up by the order given.
std::string PlanNoRoomReason(const TAddressPlanAnalysis& analysis);

} // namespace kavlo
