// The address-with-prefix syntax of the command line: no crash, and an
// accepted text prints a prefix that reads back to the same value, in both
// families and in the two-argument form; a dotted mask is taken only when its
// one-bits lead, and then means exactly its length.
#include "core/net/blanks.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <cstdlib>
#include <variant>

namespace {

using namespace kavlo;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Bit by bit, apart from the core's own test: ones first, then only zeros.
bool OnesThenZeros(std::uint32_t value)
{
    bool zeroSeen = false;
    for (int bit = 31; bit >= 0; --bit) {
        const bool one = (value >> bit) & 1u;
        if (one && zeroSeen)
            return false;
        zeroSeen = zeroSeen || !one;
    }
    return true;
}

// What a dotted mask text promises of the reader's answer for it.
void CheckDottedMask(std::string_view maskText, const TPrefixRead<TIPv4Prefix>& read)
{
    maskText = TrimBlanksAndControls(maskText);
    if (maskText.find('.') == std::string_view::npos)
        return;
    const std::optional<TIPv4Address> mask = ReadUnsignedIPv4(maskText);
    if (!mask)
        return;
    // A mask, or a wildcard (its inverse), when it is no mask.
    const bool isMask = OnesThenZeros(mask->value);
    const bool isWildcard = OnesThenZeros(~mask->value);
    if (read) {
        const TIPv4Address meant = PrefixToMask(read.value.length);
        Require(isMask ? meant == *mask : isWildcard && meant == ~*mask);
    } else if (read.error != TPrefixError::NotAnAddress) {
        Require((isMask || isWildcard) == (read.error != TPrefixError::NonContiguousMask));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ReadIPPrefix(text);
    if (read) {
        const TShortText printed = IPPrefixToText(read.value);
        const auto again = ReadIPPrefix(printed.View());
        Require(again && again.value == read.value);
        if (const auto* v4 = std::get_if<TIPv4Prefix>(&read.value)) {
            Require(v4->length <= 32);
            // The printed address and its length as two arguments mean the same.
            const std::string_view view = printed.View();
            const std::size_t slash = view.find('/');
            const auto split = ReadIPv4Prefix(view.substr(0, slash), view.substr(slash + 1));
            Require(split && split.value == *v4);
        } else {
            Require(std::get<TIPv6Prefix>(read.value).length <= 128);
        }
    } else {
        // Every refusal has a reason to give.
        Require(read.error != TPrefixError::None && read.detail.IsError());
    }
    if (text.find(':') == std::string_view::npos) {
        if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
            const TPrefixRead<TIPv4Prefix> v4{read ? std::get<TIPv4Prefix>(read.value) : TIPv4Prefix{}, read.error};
            CheckDottedMask(text.substr(slash + 1), v4);
        }
    }
    // The split at the first blank, as two arguments: never a crash, and the
    // same promise for a dotted mask.
    if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
        const std::string_view maskText = text.substr(blank + 1);
        CheckDottedMask(maskText, ReadIPv4Prefix(text.substr(0, blank), maskText));
    }
    return 0;
}
