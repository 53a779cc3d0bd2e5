#pragma once

#include "cli/runcontext.h"
#include "core/analysis/rowsink.h"

namespace kavlo::cli {

// The one JSON writer of every answer: the input, then each row for
// machines under its key, as one line, streamed into the output with no
// document built. Broken UTF-8 in a text becomes U+FFFD.
void WriteJsonRows(TRunContext& context, const TInput& input, const TResultRows& rows);

// The same writer as a sink: each row is written as it is handed over, so a
// batch line stores no row. Begin starts an answer line, End ends it.
class TJsonRowSink final : public TRowSink {
public:
    TJsonRowSink()
        : TRowSink(rtValuesOnly)
    {
    }
    void Begin(TRunContext& context, const TInput& input);
    void Take(const TResultRow& row) override;
    void End();

private:
    OutputWriter* FOut = nullptr;
};

} // namespace kavlo::cli
