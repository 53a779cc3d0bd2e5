#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kavlo::cli {

// Collects output and writes it in large blocks: a batch of a million answers
// must not cost a system call each. Flushes when full and when destroyed.
class OutputWriter {
public:
    explicit OutputWriter(int fd)
        : FFd(fd)
    {
    }
    ~OutputWriter() { Flush(); }
    OutputWriter(const OutputWriter&) = delete;
    OutputWriter& operator=(const OutputWriter&) = delete;

    void Write(std::string_view text)
    {
        if (text.size() > sizeof FBuffer - FSize) {
            Flush();
            if (text.size() > sizeof FBuffer) {
                WriteAll(text);
                return;
            }
        }
        std::memcpy(FBuffer + FSize, text.data(), text.size());
        FSize += text.size();
    }
    // A literal: its length is known here, so the copy is inlined.
    template <std::size_t N>
    void Write(const char (&literal)[N])
    {
        if (N - 1 > sizeof FBuffer - FSize)
            Flush();
        std::memcpy(FBuffer + FSize, literal, N - 1);
        FSize += N - 1;
    }
    void Write(char c)
    {
        if (FSize == sizeof FBuffer)
            Flush();
        FBuffer[FSize++] = c;
    }
    void WriteUnsigned(std::uint64_t value);
    // Dotted decimal, straight into the buffer: a batch writes millions.
    void WriteDotted(std::uint32_t address);
    // Room for `bytes` (at most the buffer's size) at the end of the buffer,
    // to be filled by an UncheckedCursor and handed back by Commit.
    char* Reserve(std::size_t bytes)
    {
        if (bytes > sizeof FBuffer - FSize)
            Flush();
        return FBuffer + FSize;
    }
    void Commit(const char* end) { FSize = static_cast<std::size_t>(end - FBuffer); }
    void Flush();
    // False once a write failed (a closed pipe, a full disk).
    bool Good() const { return FGood; }
    // The errno of the write that failed; 0 while none has.
    int Error() const { return FError; }

private:
    void WriteAll(std::string_view text);

    int FFd;
    bool FGood = true;
    int FError = 0;
    std::size_t FSize = 0;
    char FBuffer[1 << 16];
};

// A JSON string with its quotes. Bytes that are not valid UTF-8 become U+FFFD,
// so even a broken input line gives a valid JSON line.
void WriteJsonString(OutputWriter& out, std::string_view text);

} // namespace kavlo::cli
