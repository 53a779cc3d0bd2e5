/*
 * Turns the text of an option into a checked value, or throws a CLI11 usage error that names the
 * option and quotes the text. The address, port and prefix functions share one shape: a core
 * reader parses the text, a further test narrows the result, and Refuse throws in place of
 * returning. LimitProblem instead returns its message, empty when the text is good, because it
 * serves as a CLI11 check.
 */
#include "cli/commands/optionvalues.h"

#include "core/analysis/ipv4toipv6forms.h"
#include "core/net/nat64.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <system_error>

namespace kavlo::cli {
namespace {

[[noreturn]] void Refuse(std::string_view option, const std::string& text, std::string_view wanted)
{
    throw CLI::ValidationError(std::string(option), "'" + text + "' is not " + std::string(wanted));
}

} // namespace

TIPv4Address IPv4OptionValue(std::string_view option, const std::string& text)
{
    const auto read = ReadIPv4Prefix(text);
    if (!read || read.value.length != 32)
        Refuse(option, text, "an IPv4 address");
    return read.value.address;
}

std::uint16_t PortOptionValue(std::string_view option, const std::string& text)
{
    const auto port = ReadPort(text);
    if (!port)
        Refuse(option, text, "a port from 0 to 65535");
    return *port;
}

TIPv6Prefix Nat64PrefixOptionValue(std::string_view option, const std::string& text)
{
    const std::optional<TIPv6Prefix> prefix = ReadNAT64Prefix(text);
    if (!prefix)
        Refuse(option, text, "an IPv6 prefix of length 32, 40, 48, 56, 64 or 96");
    return *prefix;
}

TIPv6Prefix InterfacePrefixOptionValue(std::string_view option, const std::string& text)
{
    const auto read = ReadIPv6Prefix(text);
    // The length must be written out: a bare address is refused even if it reads well.
    if (!read || text.find('/') == std::string::npos || read.value.length > 64)
        Refuse(option, text, "an IPv6 prefix of length 64 or shorter");
    return Network(read.value);
}

std::string LimitProblem(const std::string& text)
{
    std::uint64_t limit = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, limit);
    // The first character must be a digit, so a sign or blank fails. The end test refuses "12x",
    // where reading stops at the x, and the error test refuses 18446744073709551616, one past the
    // largest.
    if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc{} || last != end || limit == 0)
        return "'" + text + "' is not a whole number from 1 to 18446744073709551615";
    return {};
}

} // namespace kavlo::cli
