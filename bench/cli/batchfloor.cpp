// The floor of the batch benchmarks: what any answer costs at least, reading
// the lines and parsing each as the command does, nothing written. The
// argument names the reading: ipv4 (the default), ipv6, ip (either family)
// or level (a number before its unit).
#include "cli/linereader.h"
#include "core/net/prefixreader.h"
#include "core/numbers/levelnumber.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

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
        const std::size_t blank = text.rfind(' ');
        const kavlo::TLevelNumber value =
            kavlo::ReadLevelNumber(text.substr(0, blank), kavlo::TNumberSeparators{".", ","});
        return value.IsNumber() ? static_cast<std::uint64_t>(value.value) : 1;
    }
    const auto read = kavlo::ReadIPv4Prefix(text);
    return read ? read.value.address.value + read.value.length : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const char* reading = argc > 1 ? argv[1] : "ipv4";
    kavlo::cli::LineReader reader(0);
    kavlo::cli::TInputLine line;
    std::uint64_t checksum = 0;
    while (reader.Next(line))
        checksum += Parsed(reading, line.text);
    std::printf("%llu\n", static_cast<unsigned long long>(checksum));
    return 0;
}
