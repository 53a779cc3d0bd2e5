// kavlo-cli random: a unique local IPv6 /48 or a private IPv4 block, drawn
// from the kernel's random source.
#include "cli/commands/commands.h"
#include "cli/output/rowsanswer.h"
#include "core/analysis/randomblockrows.h"
#include "core/net/prefixreader.h"
#include "core/net/randomblocks.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <sys/random.h>

namespace kavlo::cli {
namespace {

// An empty `privateLength` means that no length was given. At most one of the two is set, as the
// options exclude each other.
struct TRandomOptions {
    bool ula = false;
    std::string privateLength;
};

// Eight bytes from getrandom(2), which blocks only until the kernel's pool
// is first ready; none with errno set if it cannot give them.
std::optional<std::uint64_t> KernelRandom()
{
    std::uint64_t value = 0;
    // The number is filled byte by byte through an unsigned char pointer, which the language
    // allows for any object. All 64 bits are random, so the byte order of the machine does not
    // matter.
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::size_t got = 0;
    // A call may return fewer bytes than asked for. After 5 of 8, the next call asks for 3 at
    // offset 5, so no byte is left at zero unfilled.
    while (got < sizeof value) {
        const ssize_t read = ::getrandom(bytes + got, sizeof value - got, 0);
        if (read < 0) {
            // An interrupted call wrote nothing, so it is repeated; any other error ends the loop
            // with errno still telling why.
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        got += static_cast<std::size_t>(read);
    }
    return value;
}

} // namespace

void AddRandomCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TRandomOptions>();
    CLI::App* command =
        app.add_subcommand("random", "A random unique local IPv6 /48 (--ula) or private IPv4 block (--private LEN)");
    if (!IsNamedCommand(context, *command))
        return;
    CLI::Option* ula = command->add_flag(
        "--ula", options->ula, "A unique local /48: fd00::/8 and a random 40-bit global ID (RFC 4193)");
    CLI::Option* privateBlock = command->add_option("--private", options->privateLength,
        "An aligned block of this length, 8 to 32, inside 10.0.0.0/8, 172.16.0.0/12 or 192.168.0.0/16");
    // Giving both is refused by CLI11; giving neither is found in the callback.
    ula->excludes(privateBlock);
    command->callback([&context, options] {
        std::optional<std::uint8_t> length;
        // The length is read and checked before random bytes are drawn, so a usage error does not
        // touch the kernel's source.
        if (!options->ula) {
            if (options->privateLength.empty())
                throw CLI::RequiredError("--ula or --private LEN");
            const std::optional<std::uint8_t> read = ReadPrefixLengthUpTo(options->privateLength, 32);
            // The reader bounds the length at 32 and this test adds the lower end: 8 passes, 7 is
            // refused, since the largest private block is a /8.
            if (!read || *read < 8)
                throw CLI::ValidationError(
                    "--private", "'" + options->privateLength + "' is not a prefix length from 8 to 32");
            length = read;
        }
        const std::optional<std::uint64_t> random = KernelRandom();
        if (!random) {
            context.err.Write("kavlo-cli: cannot read the kernel's random source: ");
            context.err.Write(std::strerror(errno));
            context.err.Write('\n');
            // This is no fault of the input, but the flag still marks the run as one that did not
            // give its answer.
            context.anyInvalid = true;
            return;
        }
        const std::string described = options->ula ? "--ula" : "--private " + options->privateLength;
        const TInput input{described};
        TResultRows rows;
        // The one random number serves either kind of block. `length` is read only in the second
        // branch, where it was set above because --ula was not given.
        if (options->ula)
            UniqueLocalRows(UniqueLocalPrefix(*random), rows);
        else
            PrivateBlockRows(*PrivateIPv4Block(*length, *random), rows);
        WriteRowsAnswer(context, input, rows);
    });
}

} // namespace kavlo::cli
