#include "core/i18n/gettextpo.h"

#include <dlfcn.h>

namespace kavlo {
namespace {

// The soname of the ABI the declarations above describe; never a path, so
// only the system's library folders are searched.
constexpr char kLibraryName[] = "libgettextpo.so.0";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const TGettextPo* Load()
{
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static TGettextPo po;
    // The header renames po_file_read to the version it declares.
    const bool complete =
        Resolve(library, "po_file_read_v3", po.fileRead) && Resolve(library, "po_file_free", po.fileFree)
        && Resolve(library, "po_file_domains", po.fileDomains) && Resolve(library, "po_header_field", po.headerField)
        && Resolve(library, "po_message_iterator", po.messageIterator)
        && Resolve(library, "po_message_iterator_free", po.messageIteratorFree)
        && Resolve(library, "po_next_message", po.nextMessage)
        && Resolve(library, "po_message_msgctxt", po.messageContext)
        && Resolve(library, "po_message_msgid", po.messageId)
        && Resolve(library, "po_message_msgid_plural", po.messageIdPlural)
        && Resolve(library, "po_message_msgstr", po.messageText)
        && Resolve(library, "po_message_is_obsolete", po.messageIsObsolete)
        && Resolve(library, "po_message_is_fuzzy", po.messageIsFuzzy);
    if (!complete) {
        ::dlclose(library);
        return nullptr;
    }
    // Never unloaded: the texts read are copied out, but the library may
    // keep state of its own until the program ends.
    return &po;
}

} // namespace

const TGettextPo* GettextPo()
{
    static const TGettextPo* const loaded = Load();
    return loaded;
}

} // namespace kavlo
