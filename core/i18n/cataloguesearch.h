#pragma once

#include "core/i18n/messages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

// One file tried: `relativePath` below the absolute `folder`.
struct TCatalogueCandidate {
    std::string folder;
    std::string relativePath;

    friend bool operator==(const TCatalogueCandidate&, const TCatalogueCandidate&) = default;
};

// The files tried for a language code, in order: for each folder (the
// executable's, then the data folders), and for the code, then its language alone,
//   <folder>/<code>/kavlo.po
//   <folder>/kavlo.<code>.po
//   <folder>/languages/<code>/kavlo.po
//   <folder>/languages/kavlo.<code>.po
//   <folder>/locale/<code>/LC_MESSAGES/kavlo.po
// A folder that is empty, relative or named twice is left out, and a code
// that fails CheckLanguageCode gives no candidate at all.
std::vector<TCatalogueCandidate> CatalogueCandidates(const std::vector<std::string>& folders, std::string_view code);

// The texts of the first candidate that reads as a catalogue translating at
// least one entry, keyed by msgctxt.
std::optional<TranslationTable> FindCatalogue(const std::vector<std::string>& folders, std::string_view code);

// The one call a front end makes at start-up, Qt or not:
//
//     const kavlo::TLanguageCode language = kavlo::ChooseLanguage(argument, getenv("LANG"), system);
//     if (language.kind == kavlo::lkLanguage)
//         kavlo::LoadCatalogue(language.code, {programFolder, dataFolder});
//
// Installs the catalogue's texts into the messages (or the default texts when
// none is found) and answers whether one was found. `languageCode` is checked
// here again; folders must be absolute.
bool LoadCatalogue(std::string_view languageCode, const std::vector<std::string>& folders);

} // namespace kavlo
