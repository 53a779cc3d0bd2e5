#pragma once

#include "cli/output/uncheckedcursor.h"
#include "cli/runcontext.h"
#include "core/analysis/rowsink.h"

#include <cstddef>
#include <span>
#include <vector>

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
        : TRowSink(rtValuesOnly, rrKeysAndValues)
    {
    }
    void Begin(TRunContext& context, const TInput& input);
    void Take(const TResultRow& row) override;
    void TakeRows(std::span<const TResultRow> rows) override;
    void End();

    // A row's key as it is written, `,"key":`, made where the key first
    // stands on a line: a batch writes the same keys in the same places a
    // million times. Keys are literals, so one that stands where another
    // stood has another address.
    struct TWrittenKey {
        const char* key = nullptr;
        std::size_t size = 0;
        TFixedText<32> text{};
    };

private:
    OutputWriter* FOut = nullptr;
    // By the row's place on the line.
    std::vector<TWrittenKey> FKeys;
};

} // namespace kavlo::cli
