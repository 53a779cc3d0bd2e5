#include "cli/output/outputwriter.h"

#include "cli/linereader.h"
#include "cli/output/uncheckedcursor.h"
#include "core/numbers/hexdigits.h"

#include <array>
#include <bit>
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
            FError = written < 0 ? errno : EIO;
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

std::uint64_t EightBytes(const char* at)
{
    std::uint64_t eight;
    std::memcpy(&eight, at, 8);
    return eight;
}

// Whether none of eight bytes needs care, tested on all eight at once: no
// high bit, none below 0x20, no quote, no backslash.
constexpr bool IsPlain(std::uint64_t eight)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    // Some byte is below `n` (at most 0x80), among bytes without a high bit.
    const auto anyBelow = [](std::uint64_t bytes, std::uint64_t n) { return (bytes - kOnes * n) & ~bytes & kHighBits; };
    return ((eight & kHighBits) | anyBelow(eight, 0x20) | anyBelow(eight ^ (kOnes * '"'), 1)
               | anyBelow(eight ^ (kOnes * '\\'), 1))
           == 0;
}

// The length of the first piece of `text` that PutJsonText takes: a cut
// just before a byte that is no continuation byte cuts no character, and
// neither does one behind four continuation bytes in a row, as a character
// is at most four bytes.
std::size_t JsonPieceLength(std::string_view text)
{
    constexpr std::size_t kMost = UncheckedCursor::kMaxJsonTextBytes;
    if (text.size() <= kMost)
        return text.size();
    for (std::size_t back = 0; back < 4; ++back)
        if ((static_cast<unsigned char>(text[kMost - back]) & 0xC0) != 0x80)
            return kMost - back;
    return kMost;
}

} // namespace

void UncheckedCursor::PutJsonText(std::string_view text)
{
    const std::size_t size = text.size();
    // Most texts are a short plain line (an address and its length): two
    // words that may overlap, a check and a copy each.
    if (size >= 8 && size <= 16) {
        const std::uint64_t head = EightBytes(text.data());
        const std::uint64_t tail = EightBytes(text.data() + size - 8);
        if (IsPlain(head) && IsPlain(tail)) {
            std::memcpy(FAt, &head, 8);
            std::memcpy(FAt + size - 8, &tail, 8);
            FAt += size;
            return;
        }
    }
    std::size_t i = 0;
    while (i < size) {
        // Most texts are plain ASCII: eight bytes are one check and one copy,
        // and the last few are read as the last eight, a word that starts
        // inside what is written already.
        if (size - i >= 8) {
            const std::uint64_t eight = EightBytes(text.data() + i);
            if (IsPlain(eight)) {
                std::memcpy(FAt, &eight, 8);
                FAt += 8;
                i += 8;
                continue;
            }
        } else if (size >= 8) {
            const std::size_t rest = size - i;
            std::uint64_t last = EightBytes(text.data() + size - 8);
            if (IsPlain(last)) {
                if constexpr (std::endian::native == std::endian::little)
                    last >>= 8 * (8 - rest);
                else
                    last <<= 8 * (8 - rest);
                std::memcpy(FAt, &last, 8);
                FAt += rest;
                return;
            }
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (!kNeedsCare[c]) {
            *FAt++ = static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = ValidSequenceLength(text.substr(i))) {
                std::memcpy(FAt, text.data() + i, length);
                FAt += length;
                i += length;
                continue;
            }
            Put("\xEF\xBF\xBD");
        } else if (c == '"' || c == '\\') {
            Put('\\');
            Put(static_cast<char>(c));
        } else if (c == '\n') {
            Put("\\n");
        } else if (c == '\t') {
            Put("\\t");
        } else if (c == '\r') {
            Put("\\r");
        } else {
            Put("\\u00");
            Put(kLowerHexDigits[c >> 4]);
            Put(kLowerHexDigits[c & 0xF]);
        }
        ++i;
    }
}

void WriteJsonString(OutputWriter& out, std::string_view text)
{
    out.Write('"');
    while (!text.empty()) {
        const std::size_t piece = JsonPieceLength(text);
        UncheckedCursor cursor(
            out.Reserve(piece * UncheckedCursor::kJsonRoomPerByte + UncheckedCursor::kJsonExtraRoomBytes));
        cursor.PutJsonText(text.substr(0, piece));
        out.Commit(cursor.At());
        text.remove_prefix(piece);
    }
    out.Write('"');
}

} // namespace kavlo::cli
