#include "cli/linereader.h"

#include "core/i18n/utf8.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kavlo::cli {

bool LineReader::Refill()
{
    if (FEnd)
        return false;
    if (FStart > 0) {
        std::memmove(FBuffer, FBuffer + FStart, FSize - FStart);
        FSize -= FStart;
        FStart = 0;
    }
    while (FSize < sizeof FBuffer) {
        const ssize_t got = ::read(FFd, FBuffer + FSize, sizeof FBuffer - FSize);
        if (got > 0) {
            FSize += static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        FEnd = true;
        return false;
    }
    return true;
}

bool LineReader::Next(TInputLine& line)
{
    bool tooLong = false;
    for (;;) {
        const char* begin = FBuffer + FStart;
        const std::size_t available = FSize - FStart;
        const void* newline = std::memchr(begin, '\n', available);
        if (newline || (FEnd && available > 0) || (FEnd && tooLong)) {
            const std::size_t length =
                newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin) : available;
            FStart += newline ? length + 1 : length;
            std::string_view text(begin, length);
            if (!text.empty() && text.back() == '\r')
                text.remove_suffix(1);
            line.number = ++FNumber;
            if (tooLong || text.size() > kMaxLineBytes) {
                line.text = {};
                line.problem = lpTooLong;
            } else {
                line.text = text;
                line.problem = text.find('\0') != std::string_view::npos ? lpNulByte
                               : IsValidUtf8(text)                       ? lpNone
                                                                         : lpInvalidUtf8;
            }
            return true;
        }
        if (FEnd)
            return false;
        if (available > kMaxLineBytes + 1) {
            // Too long already: drop what we hold and keep looking for its end.
            tooLong = true;
            FStart = FSize;
        }
        Refill();
    }
}

bool IsValidUtf8(std::string_view text)
{
    return IsUtf8Text(text);
}

} // namespace kavlo::cli
