#include "core/net/eui64.h"

#include "core/net/blanks.h"
#include "core/net/uint128.h"
#include "core/numbers/hexdigits.h"

#include <string>

namespace kavlo {
namespace {

// The digits of the text with their places checked: a separator every
// `groupDigits` digits, none elsewhere.
std::optional<TMacAddress> ReadGroups(std::string_view text, char separator, std::size_t groupDigits)
{
    TMacAddress mac{};
    std::size_t digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separatorPlace = separator != 0 && (i + 1) % (groupDigits + 1) == 0;
        if (separatorPlace) {
            if (text[i] != separator)
                return std::nullopt;
            continue;
        }
        const int value = HexDigitValue(text[i]);
        if (value < 0 || digits == 12)
            return std::nullopt;
        mac[digits / 2] = static_cast<std::uint8_t>(mac[digits / 2] << 4 | value);
        ++digits;
    }
    if (digits != 12)
        return std::nullopt;
    return mac;
}

} // namespace

std::optional<TMacAddress> ReadMacAddress(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    switch (text.size()) {
    case 17:
        return ReadGroups(text, text[2] == '-' ? '-' : ':', 2);
    case 14:
        return ReadGroups(text, '.', 4);
    case 12:
        return ReadGroups(text, 0, 12);
    default:
        return std::nullopt;
    }
}

std::uint64_t ModifiedEui64(const TMacAddress& mac)
{
    const auto byte = [&](std::size_t i) { return std::uint64_t{mac[i]}; };
    return (byte(0) ^ 0x02) << 56 | byte(1) << 48 | byte(2) << 40 | std::uint64_t{0xFFFE} << 24 | byte(3) << 16
           | byte(4) << 8 | byte(5);
}

std::optional<TIPv6Address> AddressWithInterfaceId(const TIPv6Prefix& prefix, std::uint64_t interfaceId)
{
    if (prefix.length > 64)
        return std::nullopt;
    return UInt128ToIPv6(IPv6ToUInt128(FirstAddress(prefix)) | interfaceId);
}

TIPv6Address SolicitedNodeAddress(const TIPv6Address& address)
{
    // Thirteen fixed bytes and three copied: a batch asks for one a line,
    // and a trip through a 128-bit number costs some thirty shifts.
    TIPv6Address node{{0xFF, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xFF}};
    node.bytes[13] = address.bytes[13];
    node.bytes[14] = address.bytes[14];
    node.bytes[15] = address.bytes[15];
    return node;
}

} // namespace kavlo
