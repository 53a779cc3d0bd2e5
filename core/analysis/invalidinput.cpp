#include "core/analysis/invalidinput.h"

#include "core/kvlang.h"

namespace kavlo {

TResultRows InvalidInputRows()
{
    const Message& reason = kvlang::rs_invalid_input;
    return {
        {reason, "error", TStaticText{reason.id}, {}, {}, raMachines},
        {reason, "message", TStaticText{Text(reason)}, {}, {}, raMachines},
    };
}

} // namespace kavlo
