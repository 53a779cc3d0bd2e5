/*
 * Finds out why a text was refused as an address, mask or prefix length. A reader tries the text
 * first, and only what it refuses is taken apart, with the specific reasons tried before the
 * general one. Masks and the dotted tail of an IPv6 address go through IPv4AddressError, so a bad
 * octet is named the same way in all of them.
 */
#include "core/net/inputerror.h"

#include "core/net/blanks.h"
#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

#include <algorithm>

namespace kavlo {
namespace {

bool AllDigits(std::string_view text)
{
    // all_of is true for an empty text, so emptiness is tested apart: the second octet of 1..2.3
    // is not a number, rather than too large.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whole numbers too long for the integer reader are still numbers, and too large.
TInputError OctetError(int index, std::string_view part)
{
    const std::string number = std::to_string(index);
    const std::optional<std::int32_t> value = ReadUnsignedInteger(part);
    if (!value)
        return InputError(AllDigits(part) ? TInputReason::OctetAbove255 : TInputReason::OctetNotNumber, number, part);
    // Named by its value, not as typed: 0x1FF is reported as 511.
    if (*value > 255)
        return InputError(TInputReason::OctetAbove255, number, std::to_string(*value));
    return {};
}

} // namespace

TInputError IPv4AddressError(std::string_view text)
{
    // Not trimmed: a blank the reader refuses is named inside its octet.
    if (TrimBlanksAndControls(text).empty())
        return InputError(TInputReason::Empty);
    if (ReadUnsignedIPv4(text))
        return {};
    const auto parts = std::count(text.begin(), text.end(), '.') + 1;
    // Tested before the octet count, or ::1, a single part without dots, would be reported as no
    // address at all.
    if (text.find(':') != std::string_view::npos)
        return InputError(TInputReason::IPv6NotAllowed, text);
    if (parts == 1)
        return InputError(TInputReason::NotAnAddress, text);
    if (parts != 4)
        return InputError(TInputReason::OctetCount, text, std::to_string(parts));
    std::size_t start = 0;
    for (int index = 1; index <= 4; ++index) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        if (TInputError error = OctetError(index, text.substr(start, end - start)); error.IsError())
            return error;
        start = end + 1;
    }
    return InputError(TInputReason::NotAnAddress, text);
}

TInputError IPv6AddressError(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    if (text.empty())
        return InputError(TInputReason::Empty);
    if (ReadIPv6(text))
        return {};
    const std::size_t doubled = text.find("::");
    // Searching from behind the first pair keeps ::: from counting as two pairs.
    if (doubled != std::string_view::npos && text.find("::", doubled + 2) != std::string_view::npos)
        return InputError(TInputReason::IPv6DoubleColonTwice, text);
    std::size_t start = 0;
    // The bound includes text.size(), so the empty group after a final colon is still visited; the
    // step past it ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(':', start), text.size());
        const std::string_view group = text.substr(start, end - start);
        if (group.find('.') != std::string_view::npos) {
            if (end == text.size())
                if (TInputError error = IPv4AddressError(group); error.IsError())
                    return error;
        } else if (group.size() > 4) {
            return InputError(TInputReason::IPv6GroupTooLong, group);
        }
        start = end + 1;
    }
    return InputError(TInputReason::NotIPv6Address, text);
}

TInputError IPv4MaskError(std::string_view text)
{
    const std::string_view trimmed = TrimBlanksAndControls(text);
    const std::optional<TIPv4Address> mask = ReadIPv4(trimmed);
    // ReadIPv4 takes everything the unsigned reader takes, so IPv4AddressError cannot come back
    // without an error here.
    if (!mask)
        return IPv4AddressError(trimmed);
    if (!IsMask(*mask))
        return InputError(TInputReason::MaskNotContiguous, trimmed);
    return {};
}

TInputError PrefixLengthError(std::string_view text, int longest)
{
    if (TrimBlanksAndControls(text).empty())
        return InputError(TInputReason::Empty);
    // The text is read untrimmed, so a 24 with a blank before it is refused as not a number.
    const std::optional<std::int32_t> value = ReadUnsignedInteger(text);
    if (!value)
        return InputError(AllDigits(text) ? TInputReason::PrefixLengthAbove : TInputReason::PrefixLengthNotNumber, text,
            std::to_string(longest));
    if (*value > longest)
        return InputError(TInputReason::PrefixLengthAbove, std::to_string(*value), std::to_string(longest));
    return {};
}

} // namespace kavlo
