#include "core/analysis/invalidinput.h"

#include "core/analysis/inputreasons.h"
#include "core/i18n/kvlang.h"

namespace kavlo {

TResultRows InvalidInputRows(const TInputError& error)
{
    const Message& invalid = kvlang::rs_invalid_input;
    return {
        {.caption = invalid, .key = "error", .value = TStaticText{invalid.id, true}, .audience = raMachines},
        {.caption = invalid,
            .key = "reason",
            .value = TStaticText{ReasonId(error.reason), true},
            .audience = raMachines},
        {.caption = invalid, .key = "message", .value = ReasonText(error), .audience = raMachines},
    };
}

} // namespace kavlo
