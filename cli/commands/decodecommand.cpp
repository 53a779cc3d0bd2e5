// kavlo-cli decode: the IPv4 address an IPv6 address carries, under every scheme it matches.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/rowsanswer.h"
#include "cli/output/textrows.h"
#include "core/analysis/ipv6decodeanalysis.h"
#include "core/net/pastedaddress.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// An address that carries nothing says so in a block; a batch's line keeps
// its dashes.
void AnswerDecoded(
    TRunContext& context, const TInput& input, const TIPv6DecodeAnalysis& analysis, TRowsAnswerWriter& writer)
{
    const auto rows = [&analysis](TRowSink& sink) { IPv6DecodeRows(analysis, sink); };
    if (context.json || !context.fields.empty() || input.line > 0 || !CarriesNothing(analysis.embedded)) {
        writer.Write(context, input, rows);
        return;
    }
    TRowList list;
    rows(list);
    TextBlock block = RowsBlock(list.rows);
    block.Add(captions::kResult, Label(captions::kNone));
    WriteAnswer(context, input, block);
}

struct TDecodeOptions {
    std::vector<std::string> inputs;
    std::string nat64Prefix = "64:ff9b::/96";
};

} // namespace

void AddDecodeCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TDecodeOptions>();
    CLI::App* command = app.add_subcommand("decode", "The IPv4 address (and MAC) inside an IPv6 address");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("address", options->inputs, "IPv6 address, one or more; - or none reads one a line");
    command->add_option("--nat64-prefix", options->nat64Prefix, "NAT64 prefix: /32, /40, /48, /56, /64 or /96")
        ->default_str("64:ff9b::/96");
    command->callback([&context, options] {
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("an IPv6 ADDRESS (or - to read addresses from standard input)");
        const TIPv6Prefix nat64 = Nat64PrefixOptionValue("--nat64-prefix", options->nat64Prefix);
        TRowsAnswerWriter writer;
        AnswerInputs(context, options->inputs, [&nat64, &writer](TRunContext& context, const TInput& input) {
            // An address, not a network: a length would say nothing here.
            const auto read = ReadIPv6Prefix(input.text);
            if (!read)
                return read.detail;
            if (input.text.find('/') != std::string_view::npos)
                return InputError(TInputReason::LengthNotAllowed, TrimPastedText(input.text));
            AnswerDecoded(context, input, AnalyzeIPv6Decode(read.value.address, nat64), writer);
            return TInputError{};
        });
    });
}

} // namespace kavlo::cli
