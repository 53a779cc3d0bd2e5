#include "core/i18n/pocatalogue.h"

#include "core/i18n/filedescriptor.h"
#include "core/i18n/gettextpo.h"
#include "core/i18n/poescapes.h"
#include "core/i18n/utf8.h"

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <sys/mman.h>

namespace kavlo {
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
po_file_t ReadWithinFatalGuard(const TGettextPo& po, const char* path)
{
    if (setjmp(gFatalExit) != 0) {
        gLibraryUnusable = true;
        return nullptr;
    }
    return po.fileRead(path, &kPoErrorHandler);
}

// Entries after a "domain" line belong to another domain, which the default
// iterator never visits: such a catalogue would be read only in part.
bool HasOnlyTheDefaultDomain(const TGettextPo& po, po_file_t file)
{
    const char* const* domains = po.fileDomains(file);
    return domains && domains[0] && std::string_view(domains[0]) == "messages" && !domains[1];
}

bool IsUtf8Name(std::string_view charset)
{
    constexpr std::string_view kUtf8 = "utf-8";
    if (charset.size() != kUtf8.size())
        return false;
    for (std::size_t i = 0; i < charset.size(); ++i)
        if ((charset[i] >= 'A' && charset[i] <= 'Z' ? charset[i] - 'A' + 'a' : charset[i]) != kUtf8[i])
            return false;
    return true;
}

// The header entry's text, or nothing. Read from the iterator, as
// po_file_domain_header hands out a copy that its declaration says not to free.
const char* HeaderText(const TGettextPo& po, po_file_t file)
{
    const char* header = nullptr;
    po_message_iterator_t iterator = po.messageIterator(file, nullptr);
    while (po_message_t message = po.nextMessage(iterator)) {
        const char* original = po.messageId(message);
        if (!po.messageContext(message) && original && !*original && !po.messageIsObsolete(message)) {
            header = po.messageText(message);
            break;
        }
    }
    po.messageIteratorFree(iterator);
    return header;
}

// The library decodes the texts in the charset the header names: in
// Shift_JIS or BIG5 a backslash may be the second byte of a character, so
// the escapes it sees are not the ones checked. Only UTF-8, or no charset
// named, reads as checked.
bool DeclaresUtf8OrNoCharset(const TGettextPo& po, po_file_t file)
{
    const char* header = HeaderText(po, file);
    if (!header)
        return true;
    const std::unique_ptr<char, decltype(&std::free)> contentType(po.headerField(header, "Content-Type"), &std::free);
    if (!contentType)
        return true;
    const std::string_view field(contentType.get());
    const std::size_t start = field.find("charset=");
    if (start == std::string_view::npos)
        return true;
    std::string_view charset = field.substr(start + 8);
    charset = charset.substr(0, charset.find_first_of("; \t\r\n"));
    return IsUtf8Name(charset);
}

bool IsCleanText(std::string_view text)
{
    return text.find('\0') == std::string_view::npos && IsUtf8Text(text);
}

// Nothing when a text taken would not be clean UTF-8 (an escape such as \xFF
// makes a byte the file check never saw).
std::optional<std::vector<TPoEntry>> TranslatedEntries(const TGettextPo& po, po_file_t file)
{
    std::vector<TPoEntry> entries;
    bool clean = true;
    po_message_iterator_t iterator = po.messageIterator(file, nullptr);
    while (po_message_t message = po.nextMessage(iterator)) {
        const char* context = po.messageContext(message);
        const char* original = po.messageId(message);
        const char* translation = po.messageText(message);
        if (po.messageIsObsolete(message) || po.messageIsFuzzy(message) || po.messageIdPlural(message) || !context
            || !original || !*original || !translation || !*translation)
            continue;
        TPoEntry entry{context, original, translation};
        if (!IsCleanText(entry.context) || !IsCleanText(entry.original) || !IsCleanText(entry.translation)) {
            clean = false;
            break;
        }
        if (Utf8CharacterCount(entry.translation) <= kMaxTranslationCharacters)
            entries.push_back(std::move(entry));
    }
    po.messageIteratorFree(iterator);
    if (!clean)
        return std::nullopt;
    return entries;
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

std::optional<std::vector<TPoEntry>> ParsePoFile(const char* path)
{
    if (gLibraryUnusable || !path || std::string_view(path) == "-")
        return std::nullopt;
    const TGettextPo* const library = GettextPo();
    if (!library)
        return std::nullopt;
    const TGettextPo& po = *library;
    gErrorReported = false;
    po_file_t file = ReadWithinFatalGuard(po, path);
    if (!file)
        return std::nullopt;
    std::optional<std::vector<TPoEntry>> entries;
    if (!gErrorReported && HasOnlyTheDefaultDomain(po, file) && DeclaresUtf8OrNoCharset(po, file))
        entries = TranslatedEntries(po, file);
    po.fileFree(file);
    return entries;
}

std::optional<std::vector<TPoEntry>> ParsePoCatalogue(std::string_view bytes)
{
    if (!IsUtf8Text(bytes) || HasNulInText(bytes))
        return std::nullopt;
    // The library opens files by name; a private in-memory copy makes sure it
    // parses exactly the bytes checked here.
    const TFileDescriptor copy(::memfd_create("kavlo-catalogue", MFD_CLOEXEC));
    if (copy.get() < 0 || !WriteAll(copy.get(), bytes))
        return std::nullopt;
    const std::string copyPath = "/proc/self/fd/" + std::to_string(copy.get());
    return ParsePoFile(copyPath.c_str());
}

} // namespace kavlo
