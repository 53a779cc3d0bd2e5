#include "cli/output/rowsanswer.h"

#include "cli/output/fieldrows.h"
#include "cli/output/jsonrows.h"
#include "cli/output/textrows.h"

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
        RowsBlock(rows, true).WriteLine(context.out);
}

} // namespace kavlo::cli
