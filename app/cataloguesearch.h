#pragma once

#include "core/messages.h"

#include <QStringList>

#include <optional>
#include <string_view>

// The files tried for a language code, in order: for each folder (the
// executable's, then the data folders), and for the code, then its language alone,
//   <folder>/<code>/kavlo.po
//   <folder>/kavlo.<code>.po
//   <folder>/languages/<code>/kavlo.po
//   <folder>/languages/kavlo.<code>.po
//   <folder>/locale/<code>/LC_MESSAGES/kavlo.po
// A folder that is empty, relative or named twice is left out, and a code
// that fails kavlo::CheckLanguageCode gives no candidate at all.
QStringList CatalogueCandidates(const QStringList& folders, std::string_view code);

// The texts of the first candidate that reads as a catalogue translating
// at least one entry.
std::optional<kavlo::TranslationTable> FindCatalogue(const QStringList& folders, std::string_view code);
