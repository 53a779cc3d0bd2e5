// kavlo-cli forms: the IPv6 forms of one IPv4 host, as the converter page has them, and NAT64.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/jsonanswer.h"
#include "cli/output/textblock.h"
#include "core/analysis/ipv4toipv6forms.h"
#include "core/net/nat64.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

struct TForms {
    TIPv6Address compatible;
    TIPv6Address mapped;
    TIPv6Address siit;
    TIPv6Address sixToFour;
    TIPv6Address sixOverFour;
    std::optional<TIPv6Address> teredo;
    std::optional<TIPv6Address> nat64;
};

struct TTeredoServer {
    TIPv4Address server;
    std::uint16_t port = 0;
};

// The converter page's six forms, and the one it lacks.
TForms Forms(TIPv4Address host, const std::optional<TTeredoServer>& teredo, const TIPv6Prefix& nat64Prefix)
{
    const TIPv4ToIPv6Forms page = IPv4ToIPv6Forms(host, teredo ? std::optional(teredo->server) : std::nullopt,
        teredo ? std::optional(teredo->port) : std::nullopt);
    return {page.compatible, page.mapped, page.siit, page.sixToFour, page.sixOverFour, page.teredo,
        IPv4toIPv6NAT64(host, nat64Prefix)};
}

std::string Rfc5952(const TIPv6Address& address)
{
    return IPv6ToRfc5952Text(address).ToString();
}

nlohmann::ordered_json OptionalAddress(const std::optional<TIPv6Address>& address)
{
    if (!address)
        return nullptr;
    return Rfc5952(*address);
}

void WriteJson(TRunContext& context, const TInput& input, const TForms& forms)
{
    nlohmann::ordered_json answer;
    answer["input"] = JsonInput(input);
    answer["compatible"] = Rfc5952(forms.compatible);
    answer["mapped"] = Rfc5952(forms.mapped);
    answer["siit"] = Rfc5952(forms.siit);
    answer["sixtofour"] = Rfc5952(forms.sixToFour);
    answer["sixover4"] = Rfc5952(forms.sixOverFour);
    answer["teredo"] = OptionalAddress(forms.teredo);
    answer["nat64"] = OptionalAddress(forms.nat64);
    WriteJsonAnswer(context, answer);
}

void WriteText(TRunContext& context, const TInput& input, const TForms& forms)
{
    TextBlock block;
    block.Add(captions::kCompatible, Rfc5952(forms.compatible));
    block.Add(captions::kMapped, Rfc5952(forms.mapped));
    block.Add(captions::kSiit, Rfc5952(forms.siit));
    block.Add(captions::kSixToFour, Rfc5952(forms.sixToFour));
    block.Add(captions::kSixOverFour, Rfc5952(forms.sixOverFour));
    block.Add(captions::kTeredo, forms.teredo ? Rfc5952(*forms.teredo) : std::string("-"));
    block.Add(captions::kNat64, forms.nat64 ? Rfc5952(*forms.nat64) : std::string("-"));
    WriteAnswer(context, input, block);
}

struct TFormsOptions {
    std::vector<std::string> inputs;
    std::string server;
    std::string port;
    std::string nat64Prefix = "64:ff9b::/96";
};

} // namespace

void AddFormsCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TFormsOptions>();
    CLI::App* command = app.add_subcommand("forms", "The IPv6 forms that carry an IPv4 host");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("host", options->inputs, "IPv4 host, one or more; - or none reads one a line");
    CLI::Option* server = command->add_option("--server", options->server, "Teredo server (IPv4)");
    CLI::Option* port = command->add_option("--port", options->port, "Teredo client UDP port");
    server->needs(port);
    port->needs(server);
    command->add_option("--nat64-prefix", options->nat64Prefix, "NAT64 prefix: /32, /40, /48, /56, /64 or /96")
        ->default_str("64:ff9b::/96");
    command->callback([&context, options] {
        if (options->inputs.empty() && !ReadsStandardInput(options->inputs))
            throw CLI::RequiredError("an IPv4 HOST (or - to read hosts from standard input)");
        std::optional<TTeredoServer> teredo;
        if (!options->server.empty())
            teredo =
                TTeredoServer{IPv4OptionValue("--server", options->server), PortOptionValue("--port", options->port)};
        const TIPv6Prefix nat64 = Nat64PrefixOptionValue("--nat64-prefix", options->nat64Prefix);
        AnswerInputs(context, options->inputs, [&](TRunContext& context, const TInput& input) {
            const auto read = ReadIPv4Prefix(input.text);
            if (!read || read.value.length != 32)
                return false;
            const TForms forms = Forms(read.value.address, teredo, nat64);
            if (context.json)
                WriteJson(context, input, forms);
            else
                WriteText(context, input, forms);
            return true;
        });
    });
}

} // namespace kavlo::cli
