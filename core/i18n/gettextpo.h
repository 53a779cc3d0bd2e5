#pragma once

#include <gettext-po.h>

namespace kavlo {

// The functions of libgettextpo that the catalogue reader calls. The library
// is loaded the first time a catalogue is read, not when the program starts:
// a program that shows the English texts never maps it, nor the libunistring
// it pulls in.
struct TGettextPo {
    decltype(&::po_file_read) fileRead;
    decltype(&::po_file_free) fileFree;
    decltype(&::po_file_domains) fileDomains;
    decltype(&::po_header_field) headerField;
    decltype(&::po_message_iterator) messageIterator;
    decltype(&::po_message_iterator_free) messageIteratorFree;
    decltype(&::po_next_message) nextMessage;
    decltype(&::po_message_msgctxt) messageContext;
    decltype(&::po_message_msgid) messageId;
    decltype(&::po_message_msgid_plural) messageIdPlural;
    decltype(&::po_message_msgstr) messageText;
    decltype(&::po_message_is_obsolete) messageIsObsolete;
    decltype(&::po_message_is_fuzzy) messageIsFuzzy;
};

// The library by its versioned name, loaded once; nullptr when it is not
// installed or lacks one of the functions, and so on every later call.
const TGettextPo* GettextPo();

} // namespace kavlo
