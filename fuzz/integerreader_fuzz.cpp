// The lenient integer reader: no crash, pure, agrees with the reference.
#include "core/net/ipv4address.h"
#include "tests/reference/ipv4reference.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::int32_t kSentinel = 0x5EED;
    const std::int32_t value = kavlo::TextToIntDef(text, kSentinel);
    if (kavlo::TextToIntDef(text, kSentinel) != value)
        std::abort();
    const auto expected = reference::ReadInteger(text);
    // A text that reads as the sentinel itself is told apart by a second default.
    const bool accepted = value != kSentinel || kavlo::TextToIntDef(text, kSentinel + 1) == kSentinel;
    if (accepted != expected.has_value() || (accepted && value != *expected))
        std::abort();
    return 0;
}
