#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// Catalogues are small; anything larger is not one of ours.
inline constexpr long long kMaxCatalogueBytes = 1 << 20;

// The bytes of the regular file `relativePath` below the absolute `folder`,
// of at most kMaxCatalogueBytes. Each part of `relativePath` is opened from
// the folder down without following a symbolic link, so a linked folder on
// the way leads nowhere; a part that is empty, "." or ".." is refused, and a
// FIFO or device is never waited on.
std::optional<std::string> ReadCatalogueFile(std::string_view folder, std::string_view relativePath);

} // namespace kavlo
