#pragma once

#include "cli/output/jsonrows.h"
#include "cli/output/textrows.h"
#include "cli/runcontext.h"
#include "core/analysis/rowsink.h"

namespace kavlo::cli {

// The answer to an input: a JSON line, or for people a labelled block for
// an argument and the values on one line in a batch.
void WriteRowsAnswer(TRunContext& context, const TInput& input, const TResultRows& rows);

// One item of a long answer (a block of a split, a subnet of a row): a JSON
// line, or the values on one line.
void WriteRowsLine(TRunContext& context, const TInput& input, const TResultRows& rows);

// The answers of a command run whose rows function hands its rows to a
// sink: a JSON line or a batch line is written row by row with no row kept;
// only a block for people, which lines its labels up, and bare fields
// collect them first.
// Kept for the whole run, so the sinks keep their room and looked-up captions.
class TRowsAnswerWriter {
public:
    // `rows(sink)` hands the answer's rows to `sink`.
    template <typename Rows>
    void Write(TRunContext& context, const TInput& input, Rows&& rows)
    {
        if (context.json) {
            FJson.Begin(context, input);
            rows(static_cast<TRowSink&>(FJson));
            FJson.End();
        } else if (input.line > 0 && context.fields.empty()) {
            FLine.Begin(context.out);
            rows(static_cast<TRowSink&>(FLine));
            FLine.End();
        } else {
            TRowList block;
            rows(static_cast<TRowSink&>(block));
            WriteTextRows(context, input, block.rows);
        }
    }

    // Whether the answer to `input` is written with the texts people read,
    // so that an analysis can leave out what only they need.
    TRowTexts Texts(const TRunContext& context, const TInput& input) const
    {
        if (context.json)
            return FJson.texts;
        if (input.line > 0 && context.fields.empty())
            return FLine.texts;
        return rtWithTexts;
    }

private:
    TJsonRowSink FJson;
    TTextLineSink FLine;
};

} // namespace kavlo::cli
