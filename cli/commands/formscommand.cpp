// kavlo-cli forms: the IPv6 forms of one IPv4 host, as the converter page has them, and NAT64.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/ipv6formsanalysis.h"
#include "core/net/pastedaddress.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// The texts as typed. The server, port and prefix are turned into values in the callback, not
// while CLI11 stores them.
struct TFormsOptions {
    std::vector<std::string> inputs;
    std::string server;
    std::string port;
    std::string nat64Prefix = "64:ff9b::/96";
};

} // namespace

void AddFormsCommand(CLI::App& app, TRunContext& context)
{
    // The callback keeps its own reference to the options, since they are filled and read after
    // this function has returned.
    auto options = std::make_shared<TFormsOptions>();
    CLI::App* command = app.add_subcommand("forms", "The IPv6 forms that carry an IPv4 host");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("host", options->inputs, "IPv4 host, one or more; - or none reads one a line");
    CLI::Option* server = command->add_option("--server", options->server, "Teredo server (IPv4)");
    CLI::Option* port = command->add_option("--port", options->port, "Teredo client UDP port");
    // Each option requires the other, so CLI11 refuses a server without a port and a port without
    // a server. The callback relies on this when it tests only the server.
    server->needs(port);
    port->needs(server);
    command->add_option("--nat64-prefix", options->nat64Prefix, "NAT64 prefix: /32, /40, /48, /56, /64 or /96")
        ->default_str("64:ff9b::/96");
    command->callback([&context, options] {
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("an IPv4 HOST (or - to read hosts from standard input)");
        // Stays empty without --server, and AnalyzeIPv6Forms is then called with no Teredo server.
        std::optional<TTeredoServer> teredo;
        if (!options->server.empty())
            teredo =
                TTeredoServer{IPv4OptionValue("--server", options->server), PortOptionValue("--port", options->port)};
        // Like the Teredo values, converted once before the first host and used for each of them.
        const TIPv6Prefix nat64 = Nat64PrefixOptionValue("--nat64-prefix", options->nat64Prefix);
        TRowsAnswerWriter writer;
        // Captures by reference: teredo, nat64 and writer live in this callback, so the lambda
        // must not be called after the callback has ended.
        AnswerInputs(context, options->inputs, [&](TRunContext& context, const TInput& input) {
            const auto read = ReadIPv4Prefix(input.text);
            if (!read)
                return read.detail;
            if (read.value.length != 32)
                return InputError(TInputReason::LengthNotAllowed, TrimPastedText(input.text));
            const TIPv6FormsAnalysis analysis = AnalyzeIPv6Forms(read.value.address, teredo, nat64);
            writer.Write(context, input, [&](TRowSink& sink) { IPv6FormsRows(analysis, sink); });
            return TInputError{};
        });
    });
}

} // namespace kavlo::cli
