/*
 * Keeps the installed translations in one table for the whole program and looks texts up in it by
 * identifier. TranslatedText returns views into that table, so InstallTranslations ends the life
 * of those handed out before.
 */
#include "core/i18n/messages.h"

#include <utility>

namespace kavlo {
namespace {

// Lets find take a string_view without building a std::string for the lookup.
struct TransparentHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

std::unordered_map<std::string, std::string, TransparentHash, std::equal_to<>>& Installed()
{
    static std::unordered_map<std::string, std::string, TransparentHash, std::equal_to<>> table;
    return table;
}

} // namespace

std::string_view TranslatedText(std::string_view id, std::string_view fallback)
{
    const auto& table = Installed();
    // Without a catalogue there is nothing to look up: a batch asks a million times.
    if (table.empty())
        return fallback;
    if (const auto found = table.find(id); found != table.end())
        return found->second;
    return fallback;
}

void InstallTranslations(TranslationTable table)
{
    auto& installed = Installed();
    installed.clear();
    for (auto& [id, text] : table)
        installed.emplace(id, std::move(text));
}

std::string WithoutMnemonic(std::string_view caption)
{
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the "&" and keeps what follows: "&Copy" gives "Copy", "A && B" gives "A & B", and
        // a last lone "&" is dropped.
        if (caption[i] == '&' && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

} // namespace kavlo
