// The IPv4 reader: no crash, pure, agrees with the slow reference reader,
// and every notation of an accepted address reads back to it.
#include "core/net/ipv4address.h"
#include "core/net/ipv4notation.h"
#include "tests/reference/ipv4reference.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kavlo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool accepted = IsIPv4Text(text);
    const TIPv4Address value = TextToIPv4(text);
    if (IsIPv4Text(text) != accepted || TextToIPv4(text) != value)
        std::abort();
    const auto expected = reference::ReadDotted(text);
    if (accepted != expected.has_value() || value.value != expected.value_or(0))
        std::abort();
    if (accepted) {
        // Dotted text is the one notation the reader takes back.
        if (TextToIPv4(IPv4ToText(value)) != value)
            std::abort();
        // "$" prefixed octets of the hex notation read back too.
        std::string hex = IPv4ToHexText(value);
        std::string prefixed = "$";
        for (char c : hex)
            prefixed += c == '.' ? std::string(".$") : std::string(1, c);
        if (TextToIPv4(prefixed) != value)
            std::abort();
        std::string bin = IPv4ToBinText(value);
        std::string binPrefixed = "%";
        for (char c : bin)
            binPrefixed += c == '.' ? std::string(".%") : std::string(1, c);
        if (TextToIPv4(binPrefixed) != value)
            std::abort();
        if (static_cast<std::uint32_t>(std::strtoull(FormatIPv4(value, ntDEC).c_str(), nullptr, 10)) != value.value)
            std::abort();
    }
    return 0;
}
