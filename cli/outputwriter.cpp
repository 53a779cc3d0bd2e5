#include "cli/outputwriter.h"

#include "cli/linereader.h"
#include "cli/uncheckedcursor.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace kavlo::cli {

void OutputWriter::WriteUnsigned(std::uint64_t value)
{
    UncheckedCursor cursor(Reserve(UncheckedCursor::kMaxUnsignedBytes));
    cursor.PutUnsigned(value);
    Commit(cursor.At());
}

void OutputWriter::WriteDotted(std::uint32_t address)
{
    UncheckedCursor cursor(Reserve(UncheckedCursor::kDottedRoomBytes));
    cursor.PutDotted(address);
    Commit(cursor.At());
}

void OutputWriter::Flush()
{
    WriteAll(std::string_view(FBuffer, FSize));
    FSize = 0;
}

void OutputWriter::WriteAll(std::string_view text)
{
    while (FGood && !text.empty()) {
        const ssize_t written = ::write(FFd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            FGood = false;
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t ValidSequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length > text.size())
        return 0;
    return IsValidUtf8(text.substr(0, length)) ? length : 0;
}

// The bytes a JSON string cannot hold as they are, and those that start a
// UTF-8 sequence to check: one look-up a byte for the plain rest.
constexpr std::array<bool, 256> kNeedsCare = [] {
    std::array<bool, 256> care{};
    for (unsigned c = 0; c < 256; ++c)
        care[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return care;
}();

} // namespace

void WriteJsonString(OutputWriter& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.Write('"');
    std::size_t plainStart = 0;
    std::size_t i = 0;
    const auto flushPlain = [&] { out.Write(text.substr(plainStart, i - plainStart)); };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!kNeedsCare[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = ValidSequenceLength(text.substr(i))) {
                i += length;
                continue;
            }
        }
        flushPlain();
        if (c == '"' || c == '\\') {
            out.Write('\\');
            out.Write(static_cast<char>(c));
        } else if (c >= 0x80) {
            out.Write("\xEF\xBF\xBD");
        } else if (c == '\n') {
            out.Write("\\n");
        } else if (c == '\t') {
            out.Write("\\t");
        } else if (c == '\r') {
            out.Write("\\r");
        } else {
            out.Write("\\u00");
            out.Write(kHex[c >> 4]);
            out.Write(kHex[c & 0xF]);
        }
        ++i;
        plainStart = i;
    }
    flushPlain();
    out.Write('"');
}

} // namespace kavlo::cli
