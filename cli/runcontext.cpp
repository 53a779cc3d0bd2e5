#include "cli/runcontext.h"

#include "cli/output/jsonrows.h"
#include "cli/output/printable.h"
#include "cli/output/textblock.h"
#include "core/analysis/inputreasons.h"
#include "core/analysis/invalidinput.h"
#include "core/i18n/kvlang.h"

namespace kavlo::cli {
namespace {

// The input as it can be shown on a terminal: control bytes and broken
// UTF-8 would garble the line they are quoted in.
void WritePrintable(OutputWriter& out, std::string_view text, bool asciiOnly)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out.Write(!IsPrintableByte(byte) || (asciiOnly && byte >= 0x80) ? '?' : c);
    }
}

} // namespace

void WriteJsonInput(TRunContext& context, const TInput& input)
{
    if (input.problem == lpTooLong || input.all)
        context.out.Write("null");
    else
        WriteJsonString(context.out, input.text);
}

TInputError LineProblemError(TLineProblem problem)
{
    switch (problem) {
    case lpTooLong:
        return InputError(TInputReason::LineTooLong, std::to_string(kMaxLineBytes));
    case lpInvalidUtf8:
        return InputError(TInputReason::InvalidUtf8);
    case lpNulByte:
        return InputError(TInputReason::NulByte);
    case lpNone:
        break;
    }
    return {};
}

void ReportInvalid(TRunContext& context, const TInput& input, const TInputError& error)
{
    context.anyInvalid = true;
    if (context.json) {
        WriteJsonRows(context, input, InvalidInputRows(error));
        return;
    }
    // A batch keeps one answer a line on standard output; for an argument
    // the reason on standard error is the whole answer.
    if (input.line > 0 && !context.quiet) {
        context.out.Write(Text(kvlang::rs_invalid_input));
        context.out.Write('\n');
    }
    OutputWriter& err = context.err;
    err.Write("kavlo-cli: ");
    if (input.line > 0) {
        err.Write("line ");
        err.WriteUnsigned(static_cast<std::uint64_t>(input.line));
        err.Write(": ");
    }
    // The input as typed, then what is wrong with it; a line too long was not kept.
    if (input.problem != lpTooLong && !input.all && !input.text.empty()) {
        WritePrintable(err, input.text, input.problem == lpInvalidUtf8);
        err.Write(": ");
    }
    // The sentence quotes parts of the input: shown as safely as the input.
    WritePrintable(err, ReasonText(error), false);
    err.Write('\n');
}

void WriteAnswer(TRunContext& context, const TInput& input, const TextBlock& block)
{
    if (input.line > 0) {
        block.WriteLine(context.out);
        return;
    }
    if (context.blocks++ > 0)
        context.out.Write('\n');
    block.Write(context.out);
}

} // namespace kavlo::cli
