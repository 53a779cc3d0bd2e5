#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace kavlo {

// A text of at most 79 characters held in place: every address, prefix,
// count and reverse-zone name fits, so writing one never allocates.
class TShortText {
public:
    static constexpr std::size_t kCapacity = 79;

    constexpr void Append(char c)
    {
        if (size_ < kCapacity)
            chars_[size_++] = c;
    }
    constexpr void Append(std::string_view text)
    {
        const std::size_t count = std::min(text.size(), kCapacity - size_);
        std::copy_n(text.data(), count, chars_ + size_);
        size_ += count;
    }
    // Appends what `write(char* at)` writes at `at`, giving where it ends:
    // in place where Room bytes fit (a writer of fixed stores may touch
    // more than it keeps), else through a buffer and cut to the capacity.
    template <std::size_t Room, typename Write>
    void AppendWritten(Write write)
    {
        if (Room <= kCapacity - size_) {
            size_ = static_cast<std::size_t>(write(chars_ + size_) - chars_);
            return;
        }
        char buffer[Room];
        Append(std::string_view(buffer, static_cast<std::size_t>(write(buffer) - buffer)));
    }
    constexpr std::string_view View() const { return {chars_, size_}; }
    std::string ToString() const { return std::string(View()); }
    constexpr std::size_t Size() const { return size_; }

    friend constexpr bool operator==(const TShortText& a, std::string_view b) { return a.View() == b; }

private:
    // Left unset: only the first size_ characters are ever read, and a batch
    // makes millions of these.
    char chars_[kCapacity + 1];
    std::size_t size_ = 0;
};

} // namespace kavlo
