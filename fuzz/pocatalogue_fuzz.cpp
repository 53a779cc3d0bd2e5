// The catalogue loader on any bytes: no crash, leak or hang, the same file
// read twice gives the same entries, and a catalogue it takes is whole.
#include "app/pocatalogue.h"

#include <QFile>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// One regular file, rewritten for every input; the reader takes only absolute names.
const QString& FuzzFilePath()
{
    static const QString path = [] {
        char name[] = "/tmp/kavlo-catalogue-fuzz-XXXXXX";
        const int file = ::mkstemp(name);
        if (file < 0)
            std::abort();
        ::close(file);
        std::atexit([] { ::unlink(QFile::encodeName(FuzzFilePath()).constData()); });
        return QFile::decodeName(name);
    }();
    return path;
}

void WriteFuzzFile(const std::uint8_t* data, std::size_t size)
{
    const int file = ::open(QFile::encodeName(FuzzFilePath()).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (file < 0)
        std::abort();
    std::size_t written = 0;
    while (written < size) {
        const ssize_t count = ::write(file, data + written, size - written);
        if (count <= 0)
            std::abort();
        written += static_cast<std::size_t>(count);
    }
    ::close(file);
}

bool SameEntries(const std::optional<std::vector<PoEntry>>& a, const std::optional<std::vector<PoEntry>>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    if (a->size() != b->size())
        return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const PoEntry& x = (*a)[i];
        const PoEntry& y = (*b)[i];
        if (x.context != y.context || x.original != y.original || x.translation != y.translation)
            return false;
    }
    return true;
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
    WriteFuzzFile(data, size);
    const std::optional<std::vector<PoEntry>> entries = ReadPoEntries(FuzzFilePath());
    if (!SameEntries(ReadPoEntries(FuzzFilePath()), entries))
        std::abort();
    if (entries) {
        // Too large, or a NUL that would cut a text short: never taken.
        if (static_cast<long long>(size) > kMaxCatalogueBytes || std::memchr(data, 0, size))
            std::abort();
        for (const PoEntry& entry : *entries)
            if (entry.original.empty() || entry.translation.empty())
                std::abort();
        // Every context taken is a key of the table.
        const std::optional<kavlo::TranslationTable> table = ReadPoCatalogue(FuzzFilePath());
        if (!table || table->size() > entries->size())
            std::abort();
        for (const PoEntry& entry : *entries)
            if (!table->contains(entry.context))
                std::abort();
    }
    return 0;
}
