#include "core/net/prefixreader.h"

#include "core/net/blanks.h"

#include <optional>

namespace kavlo {
namespace {

TPrefixRead<TIPv4Prefix> Failed4(TPrefixError error)
{
    return {{}, error};
}

// A dotted mask or a length, whatever came before it.
TPrefixRead<TIPv4Prefix> WithMask(TIPv4Address address, std::string_view maskText)
{
    if (maskText.find('.') != std::string_view::npos) {
        const std::optional<TIPv4Address> mask = ReadUnsignedIPv4(maskText);
        if (!mask)
            return Failed4(TPrefixError::BadPrefixLength);
        if (!IsMask(*mask))
            return Failed4(TPrefixError::NonContiguousMask);
        return {{address, MaskToPrefix(*mask)}};
    }
    const std::optional<std::uint8_t> length = ReadPrefixLengthUpTo(maskText, 32);
    if (!length)
        return Failed4(TPrefixError::BadPrefixLength);
    return {{address, *length}};
}

} // namespace

std::optional<std::uint8_t> ReadPrefixLengthUpTo(std::string_view text, std::uint8_t longest)
{
    const std::optional<std::int32_t> length = ReadUnsignedInteger(text);
    if (!length || *length > longest)
        return std::nullopt;
    return static_cast<std::uint8_t>(*length);
}

TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const std::optional<TIPv4Address> address = ReadUnsignedIPv4(TrimBlanksAndControls(text.substr(0, slash)));
        if (!address)
            return Failed4(TPrefixError::NotAnAddress);
        // Only one "/": what follows it is the mask or the length itself.
        return WithMask(*address, TrimBlanksAndControls(text.substr(slash + 1)));
    }
    if (const std::optional<TIPv4Address> address = ReadUnsignedIPv4(text))
        return {{*address, 32}};
    // The reader allows blanks after a dot, so only a text that is no address
    // as a whole is split at its last blank into address and mask.
    std::size_t blank = text.size();
    while (blank > 0 && !IsBlankOrControl(text[blank - 1]))
        --blank;
    if (blank == 0)
        return Failed4(TPrefixError::NotAnAddress);
    return ReadIPv4Prefix(text.substr(0, blank), text.substr(blank));
}

TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view address, std::string_view mask)
{
    const std::optional<TIPv4Address> value = ReadUnsignedIPv4(TrimBlanksAndControls(address));
    if (!value)
        return Failed4(TPrefixError::NotAnAddress);
    // A length given on its own may keep its "/".
    mask = TrimBlanksAndControls(mask);
    if (!mask.empty() && mask.front() == '/' && mask.find('.') == std::string_view::npos)
        mask.remove_prefix(1);
    return WithMask(*value, mask);
}

TPrefixRead<TIPv6Prefix> ReadIPv6Prefix(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    const std::size_t slash = text.find('/');
    const std::optional<TIPv6Address> address = ReadIPv6(text.substr(0, slash));
    if (!address)
        return {{}, TPrefixError::NotAnAddress};
    if (slash == std::string_view::npos)
        return {{*address, 128}};
    const std::optional<std::uint8_t> length = ReadPrefixLengthUpTo(TrimBlanksAndControls(text.substr(slash + 1)), 128);
    if (!length)
        return {{}, TPrefixError::BadPrefixLength};
    return {{*address, *length}};
}

TPrefixRead<TIPPrefix> ReadIPPrefix(std::string_view text)
{
    if (text.find(':') != std::string_view::npos) {
        const TPrefixRead<TIPv6Prefix> read = ReadIPv6Prefix(text);
        return {read.value, read.error};
    }
    const TPrefixRead<TIPv4Prefix> read = ReadIPv4Prefix(text);
    return {read.value, read.error};
}

} // namespace kavlo
