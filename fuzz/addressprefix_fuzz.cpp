// The address-with-prefix syntax of the command line: no crash, and an
// accepted text prints a prefix that reads back to the same value, in both
// families and in the two-argument form.
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kavlo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ReadIPPrefix(text);
    if (read) {
        const TShortText printed = IPPrefixToText(read.value);
        const auto again = ReadIPPrefix(printed.View());
        if (!again || again.value != read.value)
            std::abort();
        if (const auto* v4 = std::get_if<TIPv4Prefix>(&read.value)) {
            // The printed address and its length as two arguments mean the same.
            const std::string_view view = printed.View();
            const std::size_t slash = view.find('/');
            const auto split = ReadIPv4Prefix(view.substr(0, slash), view.substr(slash + 1));
            if (!split || split.value != *v4)
                std::abort();
        }
    } else if (read.error == TPrefixError::None) {
        std::abort();
    }
    // The split at the first blank, as two arguments: never a crash.
    if (const std::size_t blank = text.find(' '); blank != std::string_view::npos)
        (void)ReadIPv4Prefix(text.substr(0, blank), text.substr(blank + 1));
    return 0;
}
