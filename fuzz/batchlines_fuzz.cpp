// The batch line reader: exactly one answer per line of the input, each line
// as it was (without its line end) unless too long, and the problems named
// as the bytes show them, however the reads happen to split the input.
#include "cli/linereader.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <sys/socket.h>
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

// The reader always asks for more than this (its buffer less the one line it
// may hold), so every read takes one whole chunk.
constexpr std::size_t kMaxChunk = 8192;
constexpr std::size_t kMaxCuts = 7;
// Few enough chunks of at most this much all fit in the socket's buffer.
constexpr std::size_t kMaxInput = 16384;

// The input's first byte tells how many pairs of bytes after it are the
// sizes of the first reads (none: one read of everything); the rest is what
// the reader reads, and what is left after those reads comes in reads of
// kMaxChunk.
struct TChunkedInput {
    std::vector<std::size_t> sizes;
    std::string_view bytes;
};

TChunkedInput ChunkedInput(std::string_view data)
{
    TChunkedInput input;
    if (data.empty())
        return input;
    std::size_t count = static_cast<unsigned char>(data[0]) % (kMaxCuts + 1);
    data.remove_prefix(1);
    for (; count > 0 && data.size() >= 2; --count) {
        const unsigned value = static_cast<unsigned char>(data[0]) | static_cast<unsigned char>(data[1]) << 8;
        input.sizes.push_back(1 + value % kMaxChunk);
        data.remove_prefix(2);
    }
    input.bytes = data;
    return input;
}

// A packet socket keeps the chunks apart: each read returns exactly one.
bool WriteChunks(int fd, const TChunkedInput& input)
{
    std::string_view rest = input.bytes;
    for (std::size_t turn = 0; !rest.empty(); ++turn) {
        const std::size_t size = std::min(turn < input.sizes.size() ? input.sizes[turn] : kMaxChunk, rest.size());
        if (::send(fd, rest.data(), size, MSG_DONTWAIT | MSG_NOSIGNAL) != static_cast<ssize_t>(size))
            return false;
        rest.remove_prefix(size);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kavlo::cli;
    static_assert(kMaxChunk < sizeof(LineReader) - 2 * kMaxLineBytes);
    if (size > kMaxInput)
        return 0;
    const TChunkedInput chunked = ChunkedInput({reinterpret_cast<const char*>(data), size});
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds) != 0)
        return 0;
    if (!WriteChunks(fds[1], chunked))
        std::abort();
    ::close(fds[1]);
    const std::vector<ExpectedLine> expected = SplitLines(chunked.bytes);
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
