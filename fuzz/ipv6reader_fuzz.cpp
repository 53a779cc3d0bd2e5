// The IPv6 reader: no crash, pure, the check and the reader agree with the
// slow reference reader, and every notation of an accepted address reads
// back to it.
#include "core/net/ipv6address.h"
#include "core/net/ipv6notation.h"
#include "tests/reference/ipv6reference.h"

#include <cstdlib>

namespace {

bool IsTrimmedByte(char c)
{
    return static_cast<unsigned char>(c) < 33;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kavlo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool accepted = IsIPv6Text(text);
    const TIPv6Address value = TextToIPv6(text);
    if (IsIPv6Text(text) != accepted || TextToIPv6(text) != value)
        std::abort();
    const auto expected = reference::ReadIPv6(text);
    if (accepted != expected.has_value() || value.bytes != expected.value_or(std::array<std::uint8_t, 16>{}))
        std::abort();
    // The reader works on slices of the text; the written-out expansion must read the same.
    if (!text.empty() && !IsTrimmedByte(text.front()) && !IsTrimmedByte(text.back())
        && IsExpandedIPv6Text(ExpandIPv6Text(text)) != accepted)
        std::abort();
    if (accepted) {
        for (const std::string& written :
            {IPv6ToExpandedText(value), IPv6ToAlternativeText(value), IPv6ToCompressedText(value)}) {
            if (!IsIPv6Text(written) || TextToIPv6(written) != value)
                std::abort();
        }
    }
    return 0;
}
