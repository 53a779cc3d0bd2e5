#pragma once

#include <string_view>

namespace kavlo {

// Whether a text of a .po catalogue would hold a NUL once read: typed, or
// escaped as \0, and also as \400 or \x100, since an escape keeps only its
// low byte. Comments are skipped, as their texts are never read, and lines
// continued by a backslash are joined first, as the library joins them.
bool HasNulInText(std::string_view bytes);

} // namespace kavlo
