#include "core/net/ipv6address.h"

#include "core/net/blanks.h"
#include "core/net/ipv4address.h"
#include "core/numbers/hexdigits.h"

namespace kavlo {
namespace {

// What a byte is to the reader: a hex digit's value (0 to 15) or one of these.
constexpr std::uint8_t kColon = 16;
constexpr std::uint8_t kFullStop = 17;
constexpr std::uint8_t kOther = 18;

constexpr std::array<std::uint8_t, 256> MakeCharKinds()
{
    std::array<std::uint8_t, 256> kinds{};
    kinds.fill(kOther);
    for (int c = '0'; c <= '9'; ++c)
        kinds[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        kinds[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        kinds[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    kinds[':'] = kColon;
    kinds['.'] = kFullStop;
    return kinds;
}

constexpr std::array<std::uint8_t, 256> kCharKinds = MakeCharKinds();

constexpr std::uint8_t KindOf(char c)
{
    return kCharKinds[static_cast<unsigned char>(c)];
}

// The expanded text as up to three consecutive slices: the typed text before
// and after its first "::" with the zero groups between them. Reading the
// slices in turn needs no buffer, however long the typed text is. Every cut
// lies next to a colon, so no group spans two slices.
struct ExpandedSlices {
    std::array<std::string_view, 3> slices;
    std::size_t count = 0;
};

constexpr std::string_view kZeroGroups = "0:0:0:0:0:0:0:0";

ExpandedSlices Expand(std::string_view text)
{
    // By hand: find("::") would call memchr once per colon.
    std::size_t split = 0;
    while (split + 1 < text.size() && !(text[split] == ':' && text[split + 1] == ':'))
        ++split;
    if (split + 1 >= text.size())
        return {{text}, 1};
    // The last character counts neither as a colon nor as a full stop.
    const std::string_view counted = text.substr(0, text.size() - 1);
    int colons = 0;
    bool dotted = false;
    for (const char c : counted) {
        colons += c == ':';
        dotted |= c == '.';
    }

    std::string_view left = text.substr(0, split + 1);
    std::string_view right = text.substr(split + 1);
    if (left == ":")
        left = "0:";
    if (right == ":") {
        right = ":0";
        ++colons;
    }
    const int lastGroup = dotted ? 6 : 7;
    const int zeroGroups = colons <= lastGroup ? lastGroup - colons + 1 : 0;
    if (zeroGroups == 0) {
        // A "::" among groups enough already stands for none.
        left.remove_suffix(1);
        return {{left, right}, 2};
    }
    return {{left, kZeroGroups.substr(0, 2 * static_cast<std::size_t>(zeroGroups) - 1), right}, 3};
}

// Checks an expanded text given as slices and reads it into `address` in the
// same pass. On false, `address` holds whatever was read before the fault.
bool ReadExpanded(const ExpandedSlices& expanded, TIPv6Address& address)
{
    int colons = 0;
    unsigned groupValue = 0;
    bool tail = false;
    // The current group began at groupStart, after `carried` characters of
    // earlier slices. Lengths are checked only where a group ends: a group
    // too long stays too long.
    const char* groupStart = expanded.slices[0].data();
    std::size_t carried = 0;
    const char* textEnd = groupStart;
    const auto groupLength = [&](const char* end) { return carried + static_cast<std::size_t>(end - groupStart); };

    for (std::size_t s = 0; s < expanded.count; ++s) {
        const std::string_view slice = expanded.slices[s];
        carried = groupLength(textEnd);
        groupStart = textEnd = slice.data();
        for (const char* p = slice.data(); p != slice.data() + slice.size(); ++p) {
            const std::uint8_t kind = KindOf(*p);
            if (kind < 16) {
                groupValue = groupValue << 4 | kind;
            } else if (kind == kColon) {
                // An empty group is a colon at the start or two in a row.
                const std::size_t length = groupLength(p);
                if (length == 0 || length > 4 || tail || colons == 7)
                    return false;
                IPv6SetGroup(address, static_cast<std::uint8_t>(colons), static_cast<std::uint16_t>(groupValue));
                ++colons;
                groupValue = 0;
                groupStart = p + 1;
                carried = 0;
            } else if (kind == kFullStop && colons == 6 && (tail || groupLength(p) <= 4)) {
                tail = true;
            } else {
                return false;
            }
        }
        textEnd = slice.data() + slice.size();
    }
    // Empty, or ending with a colon.
    const std::size_t lastLength = groupLength(textEnd);
    if (lastLength == 0 || (lastLength > 4 && !tail))
        return false;
    if (!tail) {
        if (colons != 7)
            return false;
        IPv6SetGroup(address, 7, static_cast<std::uint16_t>(groupValue));
        return true;
    }
    const std::string_view tailText(groupStart, static_cast<std::size_t>(textEnd - groupStart));
    // The IPv4 reader gives 0.0.0.0 for a bad text too; only then is the check needed.
    const std::uint32_t v4 = TextToIPv4(tailText).value;
    if (v4 == 0 && !IsIPv4Text(tailText))
        return false;
    IPv6SetGroup(address, 6, static_cast<std::uint16_t>(v4 >> 16));
    IPv6SetGroup(address, 7, static_cast<std::uint16_t>(v4 & 0xFFFFu));
    return true;
}

} // namespace

std::string IPv6ToHexDigits(const TIPv6Address& address)
{
    std::string digits(32, '0');
    for (std::size_t i = 0; i < address.bytes.size(); ++i) {
        digits[2 * i] = kHexDigits[address.bytes[i] >> 4];
        digits[2 * i + 1] = kHexDigits[address.bytes[i] & 0xF];
    }
    return digits;
}

std::string ExpandIPv6Text(std::string_view text)
{
    const ExpandedSlices expanded = Expand(text);
    std::string result;
    for (std::size_t s = 0; s < expanded.count; ++s)
        result += expanded.slices[s];
    return result;
}

bool IsExpandedIPv6Text(std::string_view text)
{
    TIPv6Address scratch;
    return ReadExpanded({{text}, 1}, scratch);
}

std::optional<TIPv6Address> ReadIPv6(std::string_view text)
{
    TIPv6Address address;
    if (!ReadExpanded(Expand(TrimBlanksAndControls(text)), address))
        return std::nullopt;
    return address;
}

std::optional<std::uint8_t> ReadIPv6PrefixLength(std::string_view text)
{
    return ReadIntegerBetween(text, 0, 128);
}

bool IsIPv6Text(std::string_view text)
{
    return ReadIPv6(text).has_value();
}

TIPv6Address TextToIPv6(std::string_view text)
{
    return ReadIPv6(text).value_or(TIPv6Address{});
}

} // namespace kavlo
