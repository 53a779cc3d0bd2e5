#include "cli/linereader.h"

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
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned int low = 0x80;
        unsigned int high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (size - i <= extra)
            return false;
        if (bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (std::size_t k = 2; k <= extra; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

} // namespace kavlo::cli
