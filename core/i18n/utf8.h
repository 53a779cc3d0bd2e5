#pragma once

#include <cstddef>
#include <string_view>

namespace kavlo {

// Whether the bytes are UTF-8 by the grammar of RFC 3629: no overlong form,
// no surrogate, nothing past U+10FFFF, no character cut off at the end.
bool IsUtf8Text(std::string_view bytes);

// The number of characters of a text that passes IsUtf8Text.
std::size_t Utf8CharacterCount(std::string_view utf8);

} // namespace kavlo
