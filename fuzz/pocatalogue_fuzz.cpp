// The catalogue loader on any bytes: no crash, leak or hang, the same bytes
// read twice give the same entries, and what it takes is what the input
// spells out under each context, as clean UTF-8 within the length limit, by
// a reader and a check written apart from the loader.
#include "core/i18n/pocatalogue.h"
#include "tests/reference/poreference.h"
#include "tests/reference/utf8reference.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iconv.h>
#include <link.h>
#include <sanitizer/allocator_interface.h>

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
// the strings its grammar drops on a syntax error: a few bytes to a few
// kilobytes on every read, so memory would grow run after run. What the
// lexer's start and the grammar allocate and still hold once the catalogue is
// freed is theirs alone, and is freed here after each run. The library calls
// both through its own symbol table, so the definitions below stand in for
// them. A po_file_t or an iterator we forgot to free is allocated outside
// them and still shows as a leak.
namespace {

// Pointers allocated inside the two, while still held: an open-addressed
// table, as the hooks may not allocate, with the slots used this run.
constexpr std::size_t kSlots = std::size_t{1} << 16;
const volatile void* const kFreed = reinterpret_cast<const volatile void*>(1); // keeps a probe chain
const volatile void* gHeld[kSlots];
std::size_t gUsed[kSlots];
std::size_t gUsedCount = 0;
thread_local bool gInsideLibraryParse = false;

std::size_t SlotOf(const volatile void* pointer)
{
    return (reinterpret_cast<std::uintptr_t>(pointer) >> 4) * 0x9E3779B97F4A7C15u >> 48;
}

void Hold(const volatile void* pointer)
{
    if (gUsedCount == kSlots / 2)
        return;
    std::size_t slot = SlotOf(pointer);
    while (gHeld[slot] && gHeld[slot] != kFreed)
        slot = (slot + 1) % kSlots;
    if (!gHeld[slot])
        gUsed[gUsedCount++] = slot;
    gHeld[slot] = pointer;
}

void OnMalloc(const volatile void* pointer, std::size_t)
{
    if (gInsideLibraryParse)
        Hold(pointer);
}

void OnFree(const volatile void* pointer)
{
    for (std::size_t slot = SlotOf(pointer); gHeld[slot]; slot = (slot + 1) % kSlots)
        if (gHeld[slot] == pointer) {
            gHeld[slot] = kFreed;
            return;
        }
}

// The library's own writable data: what it still points at from there (the
// lexer's growing buffer) it keeps from one read to the next.
struct TRange {
    const std::uintptr_t* begin;
    const std::uintptr_t* end;
};
TRange gLibraryData[8];
std::size_t gLibraryDataCount = 0;

int FindLibraryData(dl_phdr_info* info, std::size_t, void*)
{
    if (!std::strstr(info->dlpi_name, "libgettextpo.so"))
        return 0;
    for (int header = 0; header < info->dlpi_phnum && gLibraryDataCount < std::size(gLibraryData); ++header) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[header];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W)) {
            const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
            gLibraryData[gLibraryDataCount++] = {reinterpret_cast<const std::uintptr_t*>(start),
                reinterpret_cast<const std::uintptr_t*>(start + segment.p_memsz)};
        }
    }
    return 1;
}

bool KeptByTheLibrary(const volatile void* pointer)
{
    for (std::size_t range = 0; range < gLibraryDataCount; ++range)
        if (std::find(gLibraryData[range].begin, gLibraryData[range].end, reinterpret_cast<std::uintptr_t>(pointer))
            != gLibraryData[range].end)
            return true;
    return false;
}

void FreeWhatTheLibraryDropped()
{
    if (gLibraryDataCount == 0)
        ::dl_iterate_phdr(FindLibraryData, nullptr);
    // What it keeps stays in the table, put back afresh, until a later read
    // lets go of it.
    const volatile void* kept[64];
    std::size_t keptCount = 0;
    for (std::size_t used = 0; used < gUsedCount; ++used) {
        const volatile void* const pointer = gHeld[gUsed[used]];
        gHeld[gUsed[used]] = nullptr;
        if (pointer == kFreed)
            continue;
        if (!KeptByTheLibrary(pointer))
            std::free(const_cast<void*>(pointer));
        else if (keptCount < std::size(kept))
            kept[keptCount++] = pointer;
    }
    gUsedCount = 0;
    for (std::size_t index = 0; index < keptCount; ++index)
        Hold(kept[index]);
}

template <typename Function>
Function Original(const char* name)
{
    void* library = ::dlopen("libgettextpo.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* function = library ? ::dlsym(library, name) : nullptr;
    if (!function)
        std::abort();
    return reinterpret_cast<Function>(function);
}

} // namespace

extern "C" void libgettextpo_lex_start(FILE* file, const char* realName, const char* logicalName)
{
    static const auto original = Original<void (*)(FILE*, const char*, const char*)>("libgettextpo_lex_start");
    gInsideLibraryParse = true;
    original(file, realName, logicalName);
    gInsideLibraryParse = false;
}

extern "C" int libgettextpo_po_gram_parse()
{
    static const auto original = Original<int (*)()>("libgettextpo_po_gram_parse");
    // A fatal error leaves by longjmp, past the end of this: the flag is
    // cleared after each read as well.
    gInsideLibraryParse = true;
    const int result = original();
    gInsideLibraryParse = false;
    return result;
}

// The grammar opens the converter for the header's charset, and the C
// library keeps what it loads for that: not the library's to drop.
extern "C" iconv_t iconv_open(const char* to, const char* from)
{
    static const auto original =
        reinterpret_cast<iconv_t (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "iconv_open"));
    const bool inside = gInsideLibraryParse;
    gInsideLibraryParse = false;
    const iconv_t converter = original(to, from);
    gInsideLibraryParse = inside;
    return converter;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<kavlo::TPoEntry>> entries = kavlo::ParsePoCatalogue(bytes);
    gInsideLibraryParse = false;
    const bool same = SameEntries(kavlo::ParsePoCatalogue(bytes), entries);
    gInsideLibraryParse = false;
    FreeWhatTheLibraryDropped();
    if (!same)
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
