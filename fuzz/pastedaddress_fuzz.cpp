// The paste splitters: no crash, and every part they hand to an input is
// one that input accepts.
#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"
#include "core/net/pastedaddress.h"

#include <cstdlib>

namespace {

bool IsPrefixLengthText(const std::string& text, int longest)
{
    const std::int32_t value = kavlo::TextToIntDef(text, -1);
    return value >= 0 && value <= longest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kavlo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string_view trimmed = TrimPastedText(text);
    if (trimmed.size() > text.size() || text.find(trimmed) == std::string_view::npos)
        std::abort();

    if (const auto parts = SplitIPv4WithMask(text)) {
        const bool maskOK =
            parts->form == TMaskForm::PrefixLength ? IsPrefixLengthText(parts->mask, 32) : IsIPv4MaskText(parts->mask);
        if (!IsIPv4Text(parts->address) || !maskOK)
            std::abort();
    }
    if (const auto parts = SplitIPv6WithPrefix(text)) {
        if (!IsIPv6Text(parts->address) || !IsPrefixLengthText(parts->prefixLength, 128))
            std::abort();
    }
    if (const auto ends = SplitIPv4Range(text)) {
        if (!IsIPv4Text(ends->first) || !IsIPv4Text(ends->last))
            std::abort();
    }
    return 0;
}
