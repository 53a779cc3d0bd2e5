#include "core/prefixes/prefixreader.h"

#include <optional>

namespace kavlo {
namespace {

// Blanks and control characters, as the IPv6 reader trims them.
constexpr bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) < 33;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<TIPv4Address> ReadIPv4Address(std::string_view text)
{
    // The reader answers 0.0.0.0 for bad text as well; only then is the check needed.
    const TIPv4Address address = TextToIPv4(text);
    if (address.value == 0 && !IsIPv4Text(text))
        return std::nullopt;
    return address;
}

std::optional<TIPv6Address> ReadIPv6Address(std::string_view text)
{
    const TIPv6Address address = TextToIPv6(text);
    if (address == TIPv6Address{} && !IsIPv6Text(text))
        return std::nullopt;
    return address;
}

std::optional<std::uint8_t> ReadLength(std::string_view text, int longest)
{
    const std::int32_t length = TextToIntDef(text, -1);
    if (length < 0 || length > longest)
        return std::nullopt;
    return static_cast<std::uint8_t>(length);
}

TPrefixRead<TIPv4Prefix> Failed4(TPrefixError error)
{
    return {{}, error};
}

// A dotted mask, or a length with or without its "/".
TPrefixRead<TIPv4Prefix> WithMask(TIPv4Address address, std::string_view maskText)
{
    maskText = Trim(maskText);
    if (maskText.find('.') != std::string_view::npos) {
        const std::optional<TIPv4Address> mask = ReadIPv4Address(maskText);
        if (!mask)
            return Failed4(TPrefixError::BadPrefixLength);
        if (!IsMask(*mask))
            return Failed4(TPrefixError::NonContiguousMask);
        return {{address, MaskToPrefix(*mask)}};
    }
    if (!maskText.empty() && maskText.front() == '/')
        maskText.remove_prefix(1);
    const std::optional<std::uint8_t> length = ReadLength(maskText, 32);
    if (!length)
        return Failed4(TPrefixError::BadPrefixLength);
    return {{address, *length}};
}

} // namespace

TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view text)
{
    text = Trim(text);
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const std::optional<TIPv4Address> address = ReadIPv4Address(Trim(text.substr(0, slash)));
        if (!address)
            return Failed4(TPrefixError::NotAnAddress);
        return WithMask(*address, text.substr(slash + 1));
    }
    if (const std::optional<TIPv4Address> address = ReadIPv4Address(text))
        return {{*address, 32}};
    // The reader allows blanks after a dot, so only a text that is no address
    // as a whole is split at its last blank into address and mask.
    std::size_t blank = text.size();
    while (blank > 0 && !IsBlank(text[blank - 1]))
        --blank;
    if (blank == 0)
        return Failed4(TPrefixError::NotAnAddress);
    return ReadIPv4Prefix(text.substr(0, blank), text.substr(blank));
}

TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view address, std::string_view mask)
{
    const std::optional<TIPv4Address> value = ReadIPv4Address(Trim(address));
    if (!value)
        return Failed4(TPrefixError::NotAnAddress);
    return WithMask(*value, mask);
}

TPrefixRead<TIPv6Prefix> ReadIPv6Prefix(std::string_view text)
{
    text = Trim(text);
    const std::size_t slash = text.find('/');
    const std::optional<TIPv6Address> address = ReadIPv6Address(text.substr(0, slash));
    if (!address)
        return {{}, TPrefixError::NotAnAddress};
    if (slash == std::string_view::npos)
        return {{*address, 128}};
    const std::optional<std::uint8_t> length = ReadLength(Trim(text.substr(slash + 1)), 128);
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
