// kavlo-cli decode: the IPv4 address an IPv6 address carries, under every scheme it matches.
#include "cli/commands/commands.h"
#include "cli/commands/optionvalues.h"
#include "cli/inputs.h"
#include "cli/output/captions.h"
#include "cli/output/jsonanswer.h"
#include "cli/output/textblock.h"
#include "core/net/ipv6blocks.h"
#include "core/net/ipv6decode.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/numbers/hexdigits.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

std::string IPv4Text(TIPv4Address address)
{
    return IPv4ToShortText(address).ToString();
}

nlohmann::ordered_json OptionalIPv4(const std::optional<TIPv4Address>& address)
{
    if (!address)
        return nullptr;
    return IPv4Text(*address);
}

std::string FlagsText(std::uint16_t flags)
{
    std::string text = "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
        text.push_back(kLowerHexDigits[(flags >> shift) & 0xF]);
    return text;
}

void WriteJson(TRunContext& context, const TInput& input, const TIPv6Embedded& embedded)
{
    nlohmann::ordered_json answer;
    answer["input"] = JsonInput(input);
    answer["ipv4_mapped"] = OptionalIPv4(embedded.ipv4Mapped);
    answer["ipv4_compatible"] = OptionalIPv4(embedded.ipv4Compatible);
    answer["siit"] = OptionalIPv4(embedded.siit);
    answer["sixtofour"] = OptionalIPv4(embedded.sixToFour);
    if (embedded.teredo)
        answer["teredo"] = {{"server", IPv4Text(embedded.teredo->server)},
            {"client", IPv4Text(embedded.teredo->client)}, {"port", embedded.teredo->port},
            {"flags", embedded.teredo->flags}};
    else
        answer["teredo"] = nullptr;
    answer["nat64"] = OptionalIPv4(embedded.nat64);
    answer["isatap"] = OptionalIPv4(embedded.isatap);
    if (embedded.mac)
        answer["mac"] = MacToText(*embedded.mac).ToString();
    else
        answer["mac"] = nullptr;
    WriteJsonAnswer(context, answer);
}

void WriteText(TRunContext& context, const TInput& input, const TIPv6Address& address, const TIPv6Embedded& embedded)
{
    const bool oneLine = input.line > 0;
    TextBlock block;
    block.Add(captions::kIPAddress, IPv6ToRfc5952Text(address).View());
    const auto addIPv4 = [&](const Message& label, const std::optional<TIPv4Address>& value) {
        if (value)
            block.Add(label, IPv4Text(*value));
        else if (oneLine)
            block.Add(label, "-");
    };
    addIPv4(captions::kMapped, embedded.ipv4Mapped);
    addIPv4(captions::kCompatible, embedded.ipv4Compatible);
    addIPv4(captions::kSiit, embedded.siit);
    addIPv4(captions::kSixToFour, embedded.sixToFour);
    if (embedded.teredo) {
        const TTeredoParts& teredo = *embedded.teredo;
        const std::string parts = Label(captions::kServer) + " " + IPv4Text(teredo.server) + ", "
                                  + Label(captions::kClient) + " " + IPv4Text(teredo.client) + ", "
                                  + Label(captions::kPort) + " " + std::to_string(teredo.port) + ", "
                                  + Label(captions::kFlags) + " " + FlagsText(teredo.flags);
        block.Add(captions::kTeredo, parts);
    } else if (oneLine) {
        block.Add(captions::kTeredo, "-");
    }
    addIPv4(captions::kNat64, embedded.nat64);
    addIPv4(captions::kIsatap, embedded.isatap);
    if (embedded.mac)
        block.Add(captions::kMac, MacToText(*embedded.mac).View());
    else if (oneLine)
        block.Add(captions::kMac, "-");
    const bool carriesNothing = !embedded.ipv4Mapped && !embedded.ipv4Compatible && !embedded.siit
                                && !embedded.sixToFour && !embedded.teredo && !embedded.nat64 && !embedded.isatap
                                && !embedded.mac;
    if (carriesNothing && !oneLine)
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
        AnswerInputs(context, options->inputs, [&nat64](TRunContext& context, const TInput& input) {
            // An address, not a network: a length would say nothing here.
            if (input.text.find('/') != std::string_view::npos)
                return false;
            const auto read = ReadIPv6Prefix(input.text);
            if (!read)
                return false;
            const TIPv6Embedded embedded = DecodeIPv6(read.value.address, nat64);
            if (context.json)
                WriteJson(context, input, embedded);
            else
                WriteText(context, input, read.value.address, embedded);
            return true;
        });
    });
}

} // namespace kavlo::cli
