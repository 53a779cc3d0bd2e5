#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace kavlo {

// A translatable text: looked up by its identifier each time it is shown,
// so a catalogue loaded at start-up reaches every page.
struct Message {
    std::string_view id;
    std::string_view defaultText;
};

using TranslationTable = std::unordered_map<std::string, std::string>;

// The translation of `id` if one is installed, else `fallback`.
std::string_view TranslatedText(std::string_view id, std::string_view fallback);

// The current text of a message.
inline std::string_view Text(const Message& message)
{
    return TranslatedText(message.id, message.defaultText);
}

// A caption as shown: "&" marks the window's keyboard letter and "&&" is one "&".
std::string WithoutMnemonic(std::string_view caption);

// Replaces every installed translation (an empty table restores the defaults).
void InstallTranslations(TranslationTable table);

} // namespace kavlo
