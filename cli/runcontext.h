#pragma once

#include "cli/linereader.h"
#include "cli/output/outputwriter.h"
#include "core/net/inputerror.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavlo::cli {

// What every command writes to and how it answers: text for people or JSON
// lines, and whether any input so far was not valid (exit status 1).
struct TRunContext {
    OutputWriter out{1};
    OutputWriter err{2};
    bool json = false;
    // The keys of --field: their bare values only, one line an input.
    std::vector<std::string> fields;
    bool anyInvalid = false;
    // Only the reasons, on standard error: a batch's invalid lines get no
    // line of their own on standard output.
    bool quiet = false;
    // A terminal sees each answer, and each error, at once; a file or a pipe
    // gets them in large blocks.
    bool outIsTerminal = false;
    bool errIsTerminal = false;
    // Answers written as blocks so far, to set them apart by an empty line.
    long blocks = 0;
    // The first word of the command line that is not an option: the command.
    std::string_view namedCommand;
};

class TextBlock;

// Where an input came from: an argument (line 0) or line N of standard input.
// The text is a view: whoever makes an input keeps its text alive while it is
// answered, so a temporary string cannot be given.
struct TInput {
    TInput() = default;
    TInput(std::string_view text, long line = 0, TLineProblem problem = lpNone)
        : text(text)
        , line(line)
        , problem(problem)
    {
    }
    TInput(std::string&&, long = 0, TLineProblem = lpNone) = delete;

    std::string_view text;
    long line = 0;
    TLineProblem problem = lpNone;
    // An answer to all the inputs together (aggregate's blocks): too many
    // to repeat, so its JSON input is null.
    bool all = false;
};

// Answers an input that is not valid: the error object on standard output in
// JSON mode; in text mode the reason on standard error. The checks of the
// CATV commands give no finer reason than NotValid.
void ReportInvalid(
    TRunContext& context, const TInput& input, const TInputError& error = InputError(TInputReason::NotValid));

// Why a line of standard input could not be read at all (None for none).
TInputError LineProblemError(TLineProblem problem);

// The input as a JSON string; null for a line too long to have been kept,
// or for an answer to all the inputs.
void WriteJsonInput(TRunContext& context, const TInput& input);

// The labelled block for an argument, the values on one line in a batch.
void WriteAnswer(TRunContext& context, const TInput& input, const TextBlock& block);

} // namespace kavlo::cli
