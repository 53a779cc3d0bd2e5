#include "cli/output/rowsanswer.h"

#include "cli/output/fieldrows.h"

namespace kavlo::cli {

void WriteRowsAnswer(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    if (context.json)
        WriteJsonRows(context, input, rows);
    else
        WriteTextRows(context, input, rows);
}

void WriteRowsLine(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    if (context.json)
        WriteJsonRows(context, input, rows);
    else if (!context.fields.empty())
        WriteFieldRows(context, input, rows);
    else
        WriteTextLine(context.out, rows);
}

} // namespace kavlo::cli
