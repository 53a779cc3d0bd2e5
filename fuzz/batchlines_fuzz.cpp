// The batch line reader: exactly one answer per line of the input, each line
// as it was (without its line end) unless too long, and the problems named
// as the bytes show them.
#include "cli/linereader.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

struct ExpectedLine {
    std::string_view text;
    bool tooLong;
};

std::vector<ExpectedLine> SplitLines(std::string_view input)
{
    std::vector<ExpectedLine> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back({line, line.size() > kavlo::cli::kMaxLineBytes});
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kavlo::cli;
    // A pipe holds 64 KiB, more than fuzz/run ever gives, so one write suffices.
    if (size > 60000)
        return 0;
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    if (size > 0 && ::write(fds[1], data, size) != static_cast<ssize_t>(size))
        std::abort();
    ::close(fds[1]);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<ExpectedLine> expected = SplitLines(input);
    std::size_t count = 0;
    {
        LineReader reader(fds[0]);
        TInputLine line;
        while (reader.Next(line)) {
            if (count >= expected.size() || line.number != static_cast<long>(count + 1))
                std::abort();
            const ExpectedLine& want = expected[count++];
            if (want.tooLong != (line.problem == lpTooLong))
                std::abort();
            if (want.tooLong)
                continue;
            if (line.text != want.text)
                std::abort();
            const bool nul = want.text.find('\0') != std::string_view::npos;
            const TLineProblem problem = nul ? lpNulByte : IsValidUtf8(want.text) ? lpNone : lpInvalidUtf8;
            if (line.problem != problem)
                std::abort();
        }
    }
    ::close(fds[0]);
    if (count != expected.size())
        std::abort();
    return 0;
}
