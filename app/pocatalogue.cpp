#include "app/pocatalogue.h"

#include "core/kvstruct/hexdigits.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <cerrno>
#include <csetjmp>
#include <fcntl.h>
#include <gettext-po.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// libgettextpo calls back into these; a fatal error must not return to it.
std::jmp_buf gFatalExit;
bool gErrorReported = false;
bool gLibraryUnusable = false;

void OnPoError(int severity, po_message_t, const char*, size_t, size_t, int, const char*)
{
    if (severity >= PO_SEVERITY_ERROR)
        gErrorReported = true;
    if (severity == PO_SEVERITY_FATAL_ERROR)
        std::longjmp(gFatalExit, 1);
}

void OnPoError2(int severity, po_message_t, const char*, size_t, size_t, int, const char*, po_message_t, const char*,
    size_t, size_t, int, const char*)
{
    OnPoError(severity, nullptr, nullptr, 0, 0, 0, nullptr);
}

const po_xerror_handler kPoErrorHandler{OnPoError, OnPoError2};

// Only plain values live between setjmp and the read, so leaving the read by
// longjmp skips no destructor. The library's state is undefined afterwards.
po_file_t ReadWithinFatalGuard(const char* path)
{
    if (setjmp(gFatalExit) != 0) {
        gLibraryUnusable = true;
        return nullptr;
    }
    return po_file_read(path, &kPoErrorHandler);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor)
        : FDescriptor(descriptor)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (FDescriptor >= 0)
            ::close(FDescriptor);
    }
    int get() const { return FDescriptor; }

private:
    int FDescriptor;
};

// The bytes of a regular file of at most kMaxCatalogueBytes. No symbolic link
// is followed and a FIFO or device is never waited on.
std::optional<QByteArray> ReadSmallRegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.front() != '/')
        return std::nullopt; // never relative to the working folder, never "-"
    const FileDescriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status { };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > kMaxCatalogueBytes)
        return std::nullopt;
    QByteArray bytes(kMaxCatalogueBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        size += count;
    }
    if (size > kMaxCatalogueBytes)
        return std::nullopt; // grew after fstat
    bytes.truncate(size);
    return bytes;
}

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The library hands texts out as C strings, so a NUL in one would cut it
// short. It may be typed or escaped: \0, and also \400 or \x100, since an
// escape keeps only its low byte. Comments are skipped, as their texts are
// never read.
bool HasNulInText(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return true;
    const qsizetype size = bytes.size();
    bool inString = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (!inString) {
            if (c == '#')
                while (i + 1 < size && bytes[i + 1] != '\n')
                    ++i;
            inString = c == '"';
            continue;
        }
        if (c == '"' || c == '\n') {
            inString = false;
            continue;
        }
        if (c != '\\' || i + 1 == size)
            continue;
        unsigned value = 0;
        int digits = 0;
        if (IsOctalDigit(bytes[i + 1])) {
            for (; digits < 3 && i + 1 < size && IsOctalDigit(bytes[i + 1]); ++digits)
                value = value * 8 + unsigned(bytes[++i] - '0');
        } else if (bytes[i + 1] == 'x') {
            ++i;
            for (; i + 1 < size && kavlo::HexDigitValue(bytes[i + 1]) >= 0; ++digits)
                value = (value * 16 + unsigned(kavlo::HexDigitValue(bytes[++i]))) & 0xFF;
        } else {
            ++i; // \" and \\ neither end the string nor escape what follows
        }
        if (digits > 0 && (value & 0xFF) == 0)
            return true;
    }
    return false;
}

// Entries after a "domain" line belong to another domain, which the default
// iterator never visits: such a catalogue would be read only in part.
bool HasOnlyTheDefaultDomain(po_file_t file)
{
    const char* const* domains = po_file_domains(file);
    return domains && domains[0] && std::string_view(domains[0]) == "messages" && !domains[1];
}

bool WriteAll(int descriptor, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            ::write(descriptor, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

std::vector<PoEntry> TranslatedEntries(po_file_t file)
{
    std::vector<PoEntry> entries;
    po_message_iterator_t iterator = po_message_iterator(file, nullptr);
    while (po_message_t message = po_next_message(iterator)) {
        const char* context = po_message_msgctxt(message);
        const char* original = po_message_msgid(message);
        const char* translation = po_message_msgstr(message);
        if (po_message_is_obsolete(message) || po_message_is_fuzzy(message) || po_message_msgid_plural(message)
            || !context || !original || !*original || !translation || !*translation)
            continue;
        entries.push_back({context, original, translation});
    }
    po_message_iterator_free(iterator);
    return entries;
}

} // namespace

std::optional<std::vector<PoEntry>> ParsePoFile(const char* path)
{
    if (gLibraryUnusable || !path || std::string_view(path) == "-")
        return std::nullopt;
    gErrorReported = false;
    po_file_t file = ReadWithinFatalGuard(path);
    if (!file)
        return std::nullopt;
    std::optional<std::vector<PoEntry>> entries;
    if (!gErrorReported && HasOnlyTheDefaultDomain(file))
        entries = TranslatedEntries(file);
    po_file_free(file);
    return entries;
}

std::optional<std::vector<PoEntry>> ReadPoEntries(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadSmallRegularFile(path);
    if (!bytes || !IsUtf8(*bytes) || HasNulInText(*bytes))
        return std::nullopt;
    // The library opens files by name; a private in-memory copy makes sure it
    // parses exactly the bytes checked here, whatever happens to the file.
    const FileDescriptor copy(::memfd_create("kavlo-catalogue", MFD_CLOEXEC));
    if (copy.get() < 0 || !WriteAll(copy.get(), *bytes))
        return std::nullopt;
    const QByteArray copyPath = "/proc/self/fd/" + QByteArray::number(copy.get());
    return ParsePoFile(copyPath.constData());
}

std::optional<kavlo::TranslationTable> ReadPoCatalogue(const QString& path)
{
    std::optional<std::vector<PoEntry>> entries = ReadPoEntries(path);
    if (!entries)
        return std::nullopt;
    kavlo::TranslationTable table;
    for (PoEntry& entry : *entries)
        table.emplace(std::move(entry.context), std::move(entry.translation));
    return table;
}
