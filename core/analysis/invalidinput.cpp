#include "core/analysis/invalidinput.h"

#include "core/i18n/kvlang.h"

namespace kavlo {

TResultRows InvalidInputRows()
{
    const Message& reason = kvlang::rs_invalid_input;
    return {
        {.caption = reason, .key = "error", .value = TStaticText{reason.id, true}, .audience = raMachines},
        {.caption = reason, .key = "message", .value = TStaticText{Text(reason)}, .audience = raMachines},
    };
}

} // namespace kavlo
