#include "cli/output/prefixanswer.h"

namespace kavlo::cli {

void WritePrefixAnswer(TRunContext& context, std::string_view prefixText)
{
    if (context.json) {
        context.out.Write("{\"prefix\":\"");
        context.out.Write(prefixText);
        context.out.Write("\"}\n");
    } else {
        context.out.Write(prefixText);
        context.out.Write('\n');
    }
}

} // namespace kavlo::cli
