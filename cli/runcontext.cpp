#include "cli/runcontext.h"

#include "cli/output/jsonrows.h"
#include "cli/output/printable.h"
#include "cli/output/textblock.h"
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

void ReportInvalid(TRunContext& context, const TInput& input)
{
    context.anyInvalid = true;
    const std::string_view message = Text(kvlang::rs_invalid_input);
    if (context.json) {
        WriteJsonRows(context, input, InvalidInputRows());
        return;
    }
    // A batch keeps one answer a line on standard output; for an argument
    // the reason on standard error is the whole answer.
    if (input.line > 0) {
        context.out.Write(message);
        context.out.Write('\n');
    }
    OutputWriter& err = context.err;
    err.Write("kavlo-cli: ");
    if (input.line > 0) {
        err.Write("line ");
        err.WriteUnsigned(static_cast<std::uint64_t>(input.line));
        err.Write(": ");
    }
    err.Write(message);
    err.Write(": ");
    switch (input.problem) {
    case lpTooLong:
        err.Write("(a line longer than ");
        err.WriteUnsigned(kMaxLineBytes);
        err.Write(" bytes)");
        break;
    case lpInvalidUtf8:
    case lpNulByte:
    case lpNone:
        WritePrintable(err, input.text, input.problem == lpInvalidUtf8);
        break;
    }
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
