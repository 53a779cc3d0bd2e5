/*
 * Decides which language to show from the texts that a command line, the environment and the
 * system supply. ChooseLanguage runs them through CheckLanguageCode in turn; the codes it returns
 * are views into the caller's text, which must outlive them.
 */
#include "core/i18n/languagecode.h"

#include <algorithm>

namespace kavlo {
namespace {

constexpr bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

template <typename Predicate>
constexpr bool All(std::string_view text, Predicate predicate)
{
    return std::all_of(text.begin(), text.end(), predicate);
}

// "de", "deu", "de_DE", "de-DE", "es_419".
constexpr bool IsLanguageTag(std::string_view text)
{
    // "es_419" splits into "es" and "419"; "de_" leaves an empty region and fails.
    const size_t separator = text.find_first_of("_-");
    const std::string_view language = text.substr(0, separator);
    if (language.size() < 2 || language.size() > 3 || !All(language, IsAsciiLetter))
        return false;
    if (separator == std::string_view::npos)
        return true;
    const std::string_view region = text.substr(separator + 1);
    return (region.size() == 2 && All(region, IsAsciiLetter)) || (region.size() == 3 && All(region, IsAsciiDigit));
}

} // namespace

TLanguageCode CheckLanguageCode(std::string_view text)
{
    // Cut before both tests, so "C.UTF-8" counts as "C".
    const std::string_view code = text.substr(0, text.find_first_of(".@"));
    if (code == "C" || code == "POSIX")
        return {lkDefaultTexts, {}};
    if (IsLanguageTag(code))
        return {lkLanguage, code};
    return {};
}

std::string_view LanguageOf(std::string_view code)
{
    return code.substr(0, code.find_first_of("_-"));
}

std::string_view LanguageArgument(int argc, const char* const* argv)
{
    std::string_view code;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view option = argv[i] ? argv[i] : "";
        // No break: a later option overrides an earlier one, so "-l de --lang fr" gives "fr".
        if ((option == "--LANG" || option == "-l" || option == "--lang") && argv[i + 1])
            code = argv[i + 1];
    }
    return code;
}

TLanguageCode ChooseLanguage(std::string_view commandLine, std::string_view environment, std::string_view system)
{
    for (const std::string_view source : {commandLine, environment, system}) {
        // The default texts end the search too: "C" in the environment wins over a system language
        // of "de".
        if (const TLanguageCode checked = CheckLanguageCode(source); checked.kind != lkNone)
            return checked;
    }
    return {};
}

} // namespace kavlo
