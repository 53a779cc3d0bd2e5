#pragma once

#include "cli/output/textblock.h"
#include "cli/runcontext.h"
#include "core/analysis/rowsink.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavlo::cli {

// The rows for people as labelled lines: a list one item a line, a group
// of rows on one line, and a row with no value left out.
TextBlock RowsBlock(const TResultRows& rows);

// A batch's answer line as a sink: the values people read, tab-separated,
// written as each row is handed over: a list on one line, a group as its
// parts, and a row with no value as a dash.
// Captions and units are looked up once a run, not once a line.
class TTextLineSink final : public TRowSink {
public:
    TTextLineSink()
        : TRowSink(rtWithTexts)
    {
    }
    void Begin(OutputWriter& out);
    void Take(const TResultRow& row) override;
    void End();

private:
    struct TLookedUp {
        std::string_view id;
        bool label;
        std::string text;
    };
    // A caption as a label, or a unit as its text, from the run's own list.
    std::string_view LookedUp(const Message& message, bool label);
    void StartValue();
    void EndGroup();

    OutputWriter* FOut = nullptr;
    bool FFirst = true;
    // The group whose parts are being written; empty for none.
    std::string_view FGroup;
    bool FGroupHasParts = false;
    std::vector<TLookedUp> FLookedUp;
};

// The rows as the answer to an input: a labelled block for an argument, the
// values on one line in a batch.
void WriteTextRows(TRunContext& context, const TInput& input, const TResultRows& rows);

// The rows as one batch line.
void WriteTextLine(OutputWriter& out, const TResultRows& rows);

} // namespace kavlo::cli
