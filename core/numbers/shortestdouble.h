#pragma once

#include <cstddef>

namespace kavlo {

// The room WriteShortestDouble needs: its longest text is 24 bytes
// ("-2.2250738585072014e-308"), but it copies digits in fixed-size pieces,
// writing over up to 48 bytes.
inline constexpr std::size_t kShortestDoubleRoom = 48;

// The shortest digits that read back as `value`, byte for byte as
// std::to_chars(first, last, value) writes them: fixed or scientific,
// whichever is shorter, "inf" and "nan" with their sign. Written at `at`,
// which has kShortestDoubleRoom bytes of room; returns the end of the text. The machine
// numbers of a batch answer are most of its work, and libstdc++'s takes
// about three times as long for the same digits.
char* WriteShortestDouble(char* at, double value);

} // namespace kavlo
