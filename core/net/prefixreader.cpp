/*
 * Reads typed IPv4 and IPv6 prefixes into an address and a length, or into an error with a detail
 * about the text at fault. ReadIPPrefix picks the family and passes the text to that family's
 * reader. The IPv4 readers accept a length, a dotted mask or a wildcard and meet in WithMask,
 * while the IPv6 reader takes only a length but also splits off a zone. A bare address gets the
 * full length, 32 or 128.
 */
#include "core/net/prefixreader.h"

#include "core/net/blanks.h"

#include <optional>

namespace kavlo {
namespace {

TPrefixRead<TIPv4Prefix> Failed4(TPrefixError error, TInputError detail)
{
    return {{}, error, std::move(detail)};
}

// The prefix length a dotted mask or wildcard stands for.
std::optional<std::uint8_t> MaskLength(TIPv4Address mask)
{
    if (IsMask(mask))
        return MaskToPrefix(mask);
    if (IsMask(~mask))
        return MaskToPrefix(~mask);
    return std::nullopt;
}

// A dotted mask or a length, whatever came before it.
TPrefixRead<TIPv4Prefix> WithMask(TIPv4Address address, std::string_view maskText)
{
    // A dot decides the reading, so a malformed dotted mask is reported as a mask and is not tried
    // as a length.
    if (maskText.find('.') != std::string_view::npos) {
        const std::optional<TIPv4Address> mask = ReadUnsignedIPv4(maskText);
        if (!mask)
            return Failed4(TPrefixError::BadPrefixLength, InputError(TInputReason::MaskNotAddress, maskText));
        // The text was a readable address at this point, so a failure here gets its own error,
        // NonContiguousMask.
        const std::optional<std::uint8_t> length = MaskLength(*mask);
        if (!length)
            return Failed4(TPrefixError::NonContiguousMask, InputError(TInputReason::MaskNotContiguous, maskText));
        return {{address, *length}};
    }
    const std::optional<std::uint8_t> length = ReadPrefixLengthUpTo(maskText, 32);
    if (!length)
        return Failed4(TPrefixError::BadPrefixLength, PrefixLengthError(maskText, 32));
    return {{address, *length}};
}

TPrefixRead<TIPv4Prefix> NotAnIPv4Address(std::string_view text)
{
    return Failed4(TPrefixError::NotAnAddress, IPv4AddressError(text));
}

TPrefixRead<TIPv6Prefix> Failed6(TPrefixError error, TInputError detail)
{
    return {{}, error, std::move(detail)};
}

} // namespace

std::optional<std::uint8_t> ReadPrefixLengthUpTo(std::string_view text, std::uint8_t longest)
{
    const std::optional<std::int32_t> length = ReadUnsignedInteger(text);
    // The limit is checked before the value is narrowed to eight bits; otherwise 280 would wrap to
    // 24 and pass.
    if (!length || *length > longest)
        return std::nullopt;
    return static_cast<std::uint8_t>(*length);
}

bool IsMaskOrWildcardText(std::string_view text)
{
    const std::optional<TIPv4Address> mask = ReadUnsignedIPv4(TrimBlanksAndControls(text));
    // Tests whether a length exists, not its value, so a length of 0 still counts as true.
    return mask && MaskLength(*mask);
}

TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    // Splits at the first slash. A second one stays in the mask text and is left for WithMask to
    // judge.
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view addressText = TrimBlanksAndControls(text.substr(0, slash));
        const std::optional<TIPv4Address> address = ReadUnsignedIPv4(addressText);
        if (!address)
            return NotAnIPv4Address(addressText);
        // Only one "/": what follows it is the mask or the length itself.
        return WithMask(*address, TrimBlanksAndControls(text.substr(slash + 1)));
    }
    // The whole text is tried as an address before any split at a blank, and a match is a single
    // host, /32.
    if (const std::optional<TIPv4Address> address = ReadUnsignedIPv4(text))
        return {{*address, 32}};
    // The reader allows blanks after a dot, so only a text that is no address
    // as a whole is split at its last blank into address and mask.
    std::size_t blank = text.size();
    while (blank > 0 && !IsBlankOrControl(text[blank - 1]))
        --blank;
    // A first word that is no address is named with the rest: the blank may
    // be a slip inside the address.
    if (blank == 0 || !ReadUnsignedIPv4(TrimBlanksAndControls(text.substr(0, blank))))
        return NotAnIPv4Address(text);
    // The halves still carry the blank between them; the two-part overload trims both.
    return ReadIPv4Prefix(text.substr(0, blank), text.substr(blank));
}

TPrefixRead<TIPv4Prefix> ReadIPv4Prefix(std::string_view address, std::string_view mask)
{
    address = TrimBlanksAndControls(address);
    const std::optional<TIPv4Address> value = ReadUnsignedIPv4(address);
    if (!value)
        return NotAnIPv4Address(address);
    // A length given on its own may keep its "/".
    mask = TrimBlanksAndControls(mask);
    // "/24" becomes "24" here. A text with a dot keeps its slash, since the slash is only accepted
    // before a plain length.
    if (!mask.empty() && mask.front() == '/' && mask.find('.') == std::string_view::npos)
        mask.remove_prefix(1);
    return WithMask(*value, mask);
}

TPrefixRead<TIPv6Prefix> ReadIPv6Prefix(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    const std::size_t slash = text.find('/');
    // Without a slash the position is npos, and substr then takes the whole text.
    std::string_view addressText = text.substr(0, slash);
    std::string_view zone;
    // The zone is cut off before the address is read, and it ends at the slash: "fe80::1%eth0/64"
    // gives the address fe80::1, the zone eth0 and the length 64.
    if (const std::size_t percent = addressText.find('%'); percent != std::string_view::npos) {
        zone = addressText.substr(percent + 1);
        addressText = addressText.substr(0, percent);
        // A zone must have at least one character and hold no blank, control character or second
        // "%". The error quotes the address together with its zone.
        bool plain = !zone.empty();
        for (const char c : zone)
            plain = plain && !IsBlankOrControl(c) && c != '%';
        if (!plain)
            return Failed6(TPrefixError::NotAnAddress, InputError(TInputReason::ZoneEmpty, text.substr(0, slash)));
    }
    const std::optional<TIPv6Address> address = ReadIPv6(addressText);
    if (!address)
        return Failed6(TPrefixError::NotAnAddress, IPv6AddressError(addressText));
    // Starts at the full length of 128, which stands unless a slash supplies another.
    TPrefixRead<TIPv6Prefix> read{{*address, 128}};
    read.zone = zone;
    if (slash == std::string_view::npos)
        return read;
    const std::string_view lengthText = TrimBlanksAndControls(text.substr(slash + 1));
    // Once a slash is present a length must follow; "2001:db8::/" is an error and does not fall
    // back to 128.
    const std::optional<std::uint8_t> length = ReadPrefixLengthUpTo(lengthText, 128);
    if (!length)
        return Failed6(TPrefixError::BadPrefixLength, PrefixLengthError(lengthText, 128));
    read.value.length = *length;
    return read;
}

TPrefixRead<TIPPrefix> ReadIPPrefix(std::string_view text)
{
    // A colon alone decides the family, so text without one is read as IPv4 and gets the IPv4
    // errors. The value, error and detail are carried over on failure as well as success.
    if (text.find(':') != std::string_view::npos) {
        TPrefixRead<TIPv6Prefix> read = ReadIPv6Prefix(text);
        return {read.value, read.error, std::move(read.detail), std::move(read.zone)};
    }
    TPrefixRead<TIPv4Prefix> read = ReadIPv4Prefix(text);
    // An IPv4 prefix has no zone, so that field is left empty.
    return {read.value, read.error, std::move(read.detail), {}};
}

} // namespace kavlo
