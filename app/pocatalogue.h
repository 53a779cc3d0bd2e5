#pragma once

#include "core/messages.h"

#include <optional>
#include <string>
#include <vector>

class QString;

// Catalogues are small; anything larger is not one of ours.
inline constexpr long long kMaxCatalogueBytes = 1 << 20;

struct PoEntry {
    std::string context; // the identifier or caption key
    std::string original;
    std::string translation;
};

// The translated entries of the .po catalogue at `path`: those with a msgctxt
// and a non-empty msgstr that are neither fuzzy nor obsolete nor plural.
// Nothing when `path` is not a regular file (symbolic links included) of at
// most kMaxCatalogueBytes of UTF-8, or when the catalogue reports any error.
std::optional<std::vector<PoEntry>> ReadPoEntries(const QString& path);

// The same entries as a table keyed by msgctxt, for kavlo::InstallTranslations.
std::optional<kavlo::TranslationTable> ReadPoCatalogue(const QString& path);

// Hands `path` straight to libgettextpo: callers check the file first. After a
// fatal error of the library (a directory, say) it is never called again and
// every later read answers nothing.
std::optional<std::vector<PoEntry>> ParsePoFile(const char* path);
