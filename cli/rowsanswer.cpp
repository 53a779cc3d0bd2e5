#include "cli/rowsanswer.h"

#include "cli/jsonrows.h"
#include "cli/textrows.h"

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
    else
        RowsBlock(rows, true).WriteLine(context.out);
}

} // namespace kavlo::cli
