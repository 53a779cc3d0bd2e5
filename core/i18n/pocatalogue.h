#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

// A longer translation would cost every repaint of its caption dearly;
// its English text stands instead.
inline constexpr std::size_t kMaxTranslationCharacters = 1000;

struct TPoEntry {
    std::string context; // the identifier or caption key
    std::string original;
    std::string translation;
};

// The translated entries of the bytes of a .po catalogue: those with a
// msgctxt and a non-empty msgstr of at most kMaxTranslationCharacters that
// are neither fuzzy nor obsolete nor plural. Nothing at all when the bytes
// are not UTF-8, the header declares a charset other than UTF-8, a text
// would hold a NUL or invalid UTF-8, or the library reports any error or is
// not installed.
std::optional<std::vector<TPoEntry>> ParsePoCatalogue(std::string_view bytes);

// Hands `path` straight to libgettextpo: callers check the file first. After a
// fatal error of the library (a directory, say) it is never called again and
// every later read answers nothing.
std::optional<std::vector<TPoEntry>> ParsePoFile(const char* path);

} // namespace kavlo
