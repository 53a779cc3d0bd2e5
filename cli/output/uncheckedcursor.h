#pragma once

#include "core/net/reversezones.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kavlo::cli {

// A text made once and copied with its whole room, a fixed move: the parts
// of a batch line that depend on the prefix length alone.
template <std::size_t Room>
struct TFixedText {
    char bytes[Room];
    std::uint8_t size = 0;
};

// Writes into room made beforehand (OutputWriter::Reserve), without a check
// per piece: a batch line is some forty pieces, a batch a million lines.
class UncheckedCursor {
public:
    explicit UncheckedCursor(char* at)
        : FAt(at)
    {
    }

    template <std::size_t N>
    void Put(const char (&literal)[N])
    {
        std::memcpy(FAt, literal, N - 1);
        FAt += N - 1;
    }
    void Put(char c) { *FAt++ = c; }
    // A short text (a zone name, say) as two overlapping fixed moves: a
    // call to memcpy for each would cost more than the copy.
    void Put(std::string_view text)
    {
        const char* from = text.data();
        const std::size_t size = text.size();
        if (size >= 16 && size <= 32) {
            std::memcpy(FAt, from, 16);
            std::memcpy(FAt + size - 16, from + size - 16, 16);
        } else if (size >= 8 && size < 16) {
            std::memcpy(FAt, from, 8);
            std::memcpy(FAt + size - 8, from + size - 8, 8);
        } else if (size >= 4 && size < 8) {
            // A JSON key is often this short.
            std::memcpy(FAt, from, 4);
            std::memcpy(FAt + size - 4, from + size - 4, 4);
        } else if (size < 4) {
            for (std::size_t i = 0; i < size; ++i)
                FAt[i] = from[i];
        } else {
            std::memcpy(FAt, from, size);
        }
        FAt += size;
    }
    // A zone's first label: takes four bytes of room.
    void Put(const TZoneLabel& label)
    {
        std::memcpy(FAt, label.bytes, 4);
        FAt += label.size;
    }
    // Takes Room bytes of room.
    template <std::size_t Room>
    void Put(const TFixedText<Room>& text)
    {
        std::memcpy(FAt, text.bytes, Room);
        FAt += text.size;
    }
    // The inside of a JSON string, at most kMaxJsonTextBytes of text: bytes
    // that are not valid UTF-8 become U+FFFD. Takes kJsonRoomPerByte a byte
    // and kJsonExtraRoomBytes more.
    void PutJsonText(std::string_view text);
    // At most kMaxUnsignedBytes.
    void PutUnsigned(std::uint64_t value);
    // Takes at most kDottedRoomBytes of room.
    void PutDotted(std::uint32_t address);

    // Takes back the last bytes written.
    void Back(std::size_t bytes) { FAt -= bytes; }

    char* At() const { return FAt; }

    static constexpr std::size_t kMaxUnsignedBytes = 20;
    // The longest address, and the byte after it that a fixed copy touches.
    static constexpr std::size_t kDottedRoomBytes = 16;
    // The longest escape, \u001f, for one byte.
    static constexpr std::size_t kJsonRoomPerByte = 6;
    // For a fixed copy of the last few bytes.
    static constexpr std::size_t kJsonExtraRoomBytes = 8;
    static constexpr std::size_t kMaxJsonTextBytes = 4096;

private:
    char* FAt;
};

namespace detail {

// kDottedOctets again, each label in eight bytes: an octet's label is then
// found by a shift alone, with no multiply for the index.
struct alignas(8) TDottedOctet {
    char bytes[4];
    std::uint8_t size;
};

inline constexpr std::array<TDottedOctet, 256> kDottedOctetsAligned = [] {
    std::array<TDottedOctet, 256> octets{};
    for (unsigned value = 0; value < 256; ++value) {
        for (unsigned i = 0; i < 4; ++i)
            octets[value].bytes[i] = kDottedOctets[value].bytes[i];
        octets[value].size = kDottedOctets[value].size;
    }
    return octets;
}();

} // namespace detail

inline void UncheckedCursor::PutDotted(std::uint32_t address)
{
    // Written out, not looped: a batch line has five addresses. The last
    // octet's dot lands past the text, in the room already made.
    const detail::TDottedOctet& first = detail::kDottedOctetsAligned[address >> 24];
    const detail::TDottedOctet& second = detail::kDottedOctetsAligned[(address >> 16) & 0xFF];
    const detail::TDottedOctet& third = detail::kDottedOctetsAligned[(address >> 8) & 0xFF];
    const detail::TDottedOctet& fourth = detail::kDottedOctetsAligned[address & 0xFF];
    std::memcpy(FAt, first.bytes, 4);
    FAt += first.size;
    std::memcpy(FAt, second.bytes, 4);
    FAt += second.size;
    std::memcpy(FAt, third.bytes, 4);
    FAt += third.size;
    std::memcpy(FAt, fourth.bytes, 4);
    FAt += fourth.size - 1;
}

namespace detail {

// "00" to "99": two digits a step halve the divisions of a number.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (unsigned value = 0; value < 100; ++value) {
        pairs[2 * value] = static_cast<char>('0' + value / 10);
        pairs[2 * value + 1] = static_cast<char>('0' + value % 10);
    }
    return pairs;
}();

} // namespace detail

inline void UncheckedCursor::PutUnsigned(std::uint64_t value)
{
    // A count of a batch line is most often below 100 (a prefix length,
    // the /30 subnets of a /24): its digits are written at once.
    if (value < 100) {
        if (value < 10) {
            *FAt++ = static_cast<char>('0' + value);
        } else {
            std::memcpy(FAt, &detail::kDigitPairs[2 * value], 2);
            FAt += 2;
        }
        return;
    }
    // Counted first, then written from the right straight into the room:
    // digits copied out of a buffer just written would wait for the stores.
    std::size_t count = 1;
    for (std::uint64_t rest = value; rest >= 10; rest /= 10)
        ++count;
    char* at = FAt + count;
    while (value >= 100) {
        at -= 2;
        std::memcpy(at, &detail::kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (value >= 10) {
        at -= 2;
        std::memcpy(at, &detail::kDigitPairs[2 * value], 2);
    } else {
        *--at = static_cast<char>('0' + value);
    }
    FAt += count;
}

} // namespace kavlo::cli
