#pragma once

#include <cstddef>
#include <string_view>

namespace kavlo::cli {

// Lines longer than this are answered as invalid without being held whole.
inline constexpr std::size_t kMaxLineBytes = 4096;

enum TLineProblem {
    lpNone,
    lpTooLong,
    lpNulByte,
    lpInvalidUtf8,
};

struct TInputLine {
    std::string_view text; // without its line end; empty when too long
    TLineProblem problem = lpNone;
    long number = 0; // counted from 1
};

// The lines of a file descriptor, one at a time, through a fixed buffer: memory
// stays flat however long the input is. "\n" and "\r\n" both end a line; a last
// line without an end still counts.
class LineReader {
public:
    explicit LineReader(int fd)
        : FFd(fd)
    {
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False once the input is exhausted (or cannot be read).
    bool Next(TInputLine& line);

private:
    bool Refill();

    int FFd;
    bool FEnd = false;
    long FNumber = 0;
    std::size_t FStart = 0;
    std::size_t FSize = 0;
    char FBuffer[4 * kMaxLineBytes + 1024];
};

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

} // namespace kavlo::cli
