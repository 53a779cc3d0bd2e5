// The language-code check: no crash, pure, and an accepted code is safe to
// put into a file name. The input also serves as a command line (arguments
// separated by NUL bytes) and as the three sources of a choice.
#include "core/i18n/languagecode.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using kavlo::TLanguageCode;

bool IsCodeByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool Same(const TLanguageCode& a, const TLanguageCode& b)
{
    return a.kind == b.kind && a.code.data() == b.code.data() && a.code.size() == b.code.size();
}

// `source` is the text checked; the code must be a prefix of it.
void CheckAccepted(const TLanguageCode& checked, std::string_view source)
{
    if (checked.kind != kavlo::lkLanguage) {
        if (!checked.code.empty())
            std::abort();
        return;
    }
    const std::string_view code = checked.code;
    if (code.empty() || code.data() != source.data() || code.size() > source.size() || code == "." || code == "..")
        std::abort();
    for (const char c : code)
        if (!IsCodeByte(c))
            std::abort();
    const std::string_view language = kavlo::LanguageOf(code);
    if (language.empty() || language.find_first_of("_-") != std::string_view::npos)
        std::abort();
}

TLanguageCode CheckTwice(std::string_view text)
{
    const TLanguageCode checked = kavlo::CheckLanguageCode(text);
    if (!Same(kavlo::CheckLanguageCode(text), checked))
        std::abort();
    CheckAccepted(checked, text);
    return checked;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTwice(text);

    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start <= size) {
        const std::size_t end = std::min(text.find('\0', start), size);
        arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    const int argc = static_cast<int>(argv.size());
    const std::string_view chosen = kavlo::LanguageArgument(argc, argv.data());
    if (kavlo::LanguageArgument(argc, argv.data()) != chosen)
        std::abort();
    // The code is one of the arguments after an option, never argv[0].
    if (!chosen.empty()) {
        bool found = false;
        for (int i = 2; i < argc; ++i)
            found |= chosen.data() == argv[i] && chosen.size() == arguments[i].size();
        if (!found)
            std::abort();
    }
    CheckTwice(chosen);

    const std::string_view sources[3] = {
        arguments[0], argc > 1 ? arguments[1] : std::string_view(), argc > 2 ? arguments[2] : std::string_view()};
    const TLanguageCode choice = kavlo::ChooseLanguage(sources[0], sources[1], sources[2]);
    if (!Same(kavlo::ChooseLanguage(sources[0], sources[1], sources[2]), choice))
        std::abort();
    // The first source that passes the check is the one chosen.
    TLanguageCode expected;
    for (const std::string_view source : sources) {
        if (const TLanguageCode checked = CheckTwice(source); checked.kind != kavlo::lkNone) {
            expected = checked;
            break;
        }
    }
    if (!Same(choice, expected))
        std::abort();
    return 0;
}
