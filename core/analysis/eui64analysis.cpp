/*
 * Makes an IPv6 address from a MAC address and a prefix, then writes the result as rows.
 * AnalyzeEui64 stops with no answer at the first step that fails, so Eui64Rows always gets a
 * complete analysis. The rows carry values in any case, and texts for people only when asked for.
 */
#include "core/analysis/eui64analysis.h"

#include "core/analysis/captions.h"
#include "core/net/eui64.h"
#include "core/net/prefixtext.h"
#include "core/numbers/hexdigits.h"

namespace kavlo {
namespace {

// The identifier as the last four groups of an address write it:
// 21a:2bff:fe3c:4d5e.
TShortText InterfaceIdText(std::uint64_t id)
{
    TShortText text;
    // Goes from the highest 16 bits down, by shifts of 48, 32, 16 and 0, which is the order an
    // address is written in.
    for (int group = 3; group >= 0; --group) {
        const unsigned value = static_cast<unsigned>(id >> (group * 16)) & 0xFFFF;
        bool started = false;
        for (int digit = 3; digit >= 0; --digit) {
            const unsigned nibble = (value >> (digit * 4)) & 0xF;
            // Skips leading zeros, so 0x021A gives 21a; the test for digit 0 makes a group of zero
            // write one 0 instead of nothing.
            started = started || nibble != 0 || digit == 0;
            if (started)
                text.Append(kLowerHexDigits[nibble]);
        }
        if (group > 0)
            text.Append(':');
    }
    return text;
}

} // namespace

std::optional<TEui64Analysis> AnalyzeEui64(std::string_view mac, const TIPv6Prefix& prefix)
{
    const std::optional<TMacAddress> read = ReadMacAddress(mac);
    if (!read)
        return std::nullopt;
    const std::uint64_t id = ModifiedEui64(*read);
    // The second way to get no answer: the MAC address was read, but the prefix does not take a
    // 64-bit identifier.
    const std::optional<TIPv6Address> address = AddressWithInterfaceId(prefix, id);
    if (!address)
        return std::nullopt;
    return TEui64Analysis{*read, id, Network(prefix), *address};
}

void Eui64Rows(const TEui64Analysis& a, TRowTexts texts, TResultRows& rows)
{
    const bool shown = texts == rtWithTexts;
    TRowFiller fill(rows);
    const auto text = [&](const Message& caption, std::string_view key, const TShortText& value) {
        TResultRow& row = fill.AddText(caption, key, value.View());
        if (shown)
            row.text = value.View();
    };
    text(captions::kMac, "mac", MacToText(a.mac));
    text(captions::kInterfaceId, "interface_id", InterfaceIdText(a.interfaceId));
    text(captions::kPrefix, "prefix", IPv6PrefixToText(a.prefix));
    // The address goes in as an address and not as text, unlike the rows above, so its text is set
    // separately.
    TResultRow& address = fill.Add(captions::kIPAddress, "address", a.address);
    if (shown)
        address.text = IPv6ToRfc5952Text(a.address).View();
}

} // namespace kavlo
