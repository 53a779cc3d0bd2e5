#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kavlo::cli {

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
    void Put(std::string_view text)
    {
        std::memcpy(FAt, text.data(), text.size());
        FAt += text.size();
    }
    // At most kMaxUnsignedBytes.
    void PutUnsigned(std::uint64_t value);
    // At most kMaxDottedBytes.
    void PutDotted(std::uint32_t address);

    char* At() const { return FAt; }

    static constexpr std::size_t kMaxUnsignedBytes = 20;
    static constexpr std::size_t kMaxDottedBytes = 15;

private:
    char* FAt;
};

namespace detail {

// Each octet's decimal digits, without leading zeros, and how many there are.
struct OctetText {
    char digits[3];
    std::uint8_t size;
};

inline constexpr std::array<OctetText, 256> kOctetTexts = [] {
    std::array<OctetText, 256> texts{};
    for (unsigned value = 0; value < 256; ++value) {
        OctetText& text = texts[value];
        if (value >= 100)
            text.digits[text.size++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            text.digits[text.size++] = static_cast<char>('0' + value / 10 % 10);
        text.digits[text.size++] = static_cast<char>('0' + value % 10);
    }
    return texts;
}();

} // namespace detail

inline void UncheckedCursor::PutDotted(std::uint32_t address)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        const detail::OctetText& octet = detail::kOctetTexts[(address >> shift) & 0xFF];
        // Three bytes copied whatever the size: the room is there, and a fixed copy is one move.
        std::memcpy(FAt, octet.digits, 3);
        FAt += octet.size;
        if (shift > 0)
            *FAt++ = '.';
    }
}

inline void UncheckedCursor::PutUnsigned(std::uint64_t value)
{
    char digits[kMaxUnsignedBytes];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *FAt++ = digits[--count];
}

} // namespace kavlo::cli
