// The floor of the batch benchmark: what any answer costs at least, reading
// the lines and parsing each as an address with prefix, nothing written.
#include "cli/linereader.h"
#include "core/net/prefixreader.h"

#include <cstdio>

int main()
{
    kavlo::cli::LineReader reader(0);
    kavlo::cli::TInputLine line;
    std::uint64_t checksum = 0;
    while (reader.Next(line)) {
        const auto read = kavlo::ReadIPv4Prefix(line.text);
        checksum += read ? read.value.address.value + read.value.length : 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(checksum));
    return 0;
}
