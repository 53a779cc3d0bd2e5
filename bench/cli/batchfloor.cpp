// The floor of the batch benchmarks: what any answer costs at least, reading
// the lines and parsing each as the command does, nothing written. The
// argument names the reading: ipv4 (the default), ipv6, ip (either family)
// or level (a number before its unit). level-digits reads as level does and
// writes ten full-length numbers a line as the JSON writer does: the least
// a level answer in all ten units costs.
#include "cli/linereader.h"
#include "core/net/prefixreader.h"
#include "core/numbers/levelnumber.h"
#include "core/numbers/shortestdouble.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

kavlo::TLevelNumber ReadLevel(std::string_view text)
{
    return kavlo::ReadLevelNumber(text.substr(0, text.rfind(' ')), kavlo::TNumberSeparators{".", ","});
}

std::uint64_t Parsed(const char* reading, std::string_view text)
{
    if (std::strcmp(reading, "ipv6") == 0) {
        const auto read = kavlo::ReadIPv6Prefix(text);
        return read ? read.value.address.bytes[15] + read.value.length : 1;
    }
    if (std::strcmp(reading, "ip") == 0) {
        const auto read = kavlo::ReadIPPrefix(text);
        return read ? read.value.index() + 2 : 1;
    }
    if (std::strcmp(reading, "level") == 0) {
        const kavlo::TLevelNumber value = ReadLevel(text);
        return value.IsNumber() ? static_cast<std::uint64_t>(value.value) : 1;
    }
    const auto read = kavlo::ReadIPv4Prefix(text);
    return read ? read.value.address.value + read.value.length : 1;
}

// Ten numbers of 15 to 17 digits from each level, as an answer's are, at
// the cost of a multiplication each.
int WriteLevelDigits(kavlo::cli::LineReader& reader)
{
    constexpr double kFactors[10] = {1.0000000000000002, 1.0e-3, 0.43429448190325176, 0.1151292546497023,
        2.302585092994046, 1122.0184543019633, 3.1622776601683795, 0.0011220184543019633, 1.4142135623730951,
        7.0710678118654755e-7};
    static char buffer[1 << 16];
    std::size_t used = 0;
    kavlo::cli::TInputLine line;
    while (reader.Next(line)) {
        if (used > sizeof buffer - 10 * (kavlo::kShortestDoubleRoom + 1))
            used -= std::fwrite(buffer, 1, used, stdout);
        const double value = ReadLevel(line.text).value + 0.5;
        char* at = buffer + used;
        for (const double factor : kFactors) {
            at = kavlo::WriteShortestDouble(at, value * factor);
            *at++ = ',';
        }
        at[-1] = '\n';
        used = static_cast<std::size_t>(at - buffer);
    }
    return std::fwrite(buffer, 1, used, stdout) == used ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const char* reading = argc > 1 ? argv[1] : "ipv4";
    kavlo::cli::LineReader reader(0);
    if (std::strcmp(reading, "level-digits") == 0)
        return WriteLevelDigits(reader);
    kavlo::cli::TInputLine line;
    std::uint64_t checksum = 0;
    while (reader.Next(line))
        checksum += Parsed(reading, line.text);
    std::printf("%llu\n", static_cast<unsigned long long>(checksum));
    return 0;
}
