// The catalogue loader on any bytes: no crash, leak or hang, the same bytes
// read twice give the same entries, and what it takes is what the input
// spells out under each context, as clean UTF-8 within the length limit, by
// a reader and a check written apart from the loader.
#include "core/i18n/pocatalogue.h"
#include "tests/reference/poreference.h"
#include "tests/reference/utf8reference.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool SameEntries(
    const std::optional<std::vector<kavlo::TPoEntry>>& a, const std::optional<std::vector<kavlo::TPoEntry>>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    return std::equal(a->begin(), a->end(), b->begin(), b->end(), [](const auto& x, const auto& y) {
        return x.context == y.context && x.original == y.original && x.translation == y.translation;
    });
}

bool IsCleanText(const std::string& text)
{
    return text.find('\0') == std::string::npos && reference::IsUtf8(text);
}

} // namespace

// libgettextpo 0.21 itself never frees the file name its lexer copies, nor
// some strings of its grammar (more of them on syntax errors), a few bytes on
// every read. Those are told apart by where they were allocated, which needs
// the slow unwinder: the library has no frame pointers. A po_file_t or an
// iterator we forgot to free is allocated elsewhere and still shows.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libgettextpo_lex_start\n"
           "leak:libgettextpo_po_gram_parse\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<kavlo::TPoEntry>> entries = kavlo::ParsePoCatalogue(bytes);
    if (!SameEntries(kavlo::ParsePoCatalogue(bytes), entries))
        std::abort();
    if (!entries)
        return 0;
    // Bytes that are not UTF-8, or a typed NUL, are never taken.
    if (!reference::IsUtf8(bytes) || std::memchr(data, 0, size))
        std::abort();
    const std::vector<reference::PoMessage> spelledOut = reference::ReadPoMessages(bytes);
    for (const kavlo::TPoEntry& entry : *entries) {
        if (entry.original.empty() || entry.translation.empty())
            std::abort();
        if (!IsCleanText(entry.context) || !IsCleanText(entry.original) || !IsCleanText(entry.translation))
            std::abort();
        if (reference::CharacterCount(entry.translation) > kavlo::kMaxTranslationCharacters)
            std::abort();
        // Cut short, read from a comment or under the wrong context: not in the input as such.
        const bool found = std::any_of(spelledOut.begin(), spelledOut.end(), [&](const reference::PoMessage& m) {
            return m.context == entry.context && m.original == entry.original && m.translation == entry.translation;
        });
        if (!found)
            std::abort();
    }
    return 0;
}
