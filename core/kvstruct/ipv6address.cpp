#include "core/kvstruct/ipv6address.h"

#include "core/kvstruct/ipv4address.h"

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

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr std::uint8_t KindOf(char c)
{
    return kCharKinds[static_cast<unsigned char>(c)];
}

// Blanks and control characters; bytes outside ASCII are kept.
constexpr bool IsTrimmed(char c)
{
    return static_cast<unsigned char>(c) < 33;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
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
    constexpr std::size_t kNoSplit = std::string_view::npos;
    std::size_t split = kNoSplit;
    int colons = 0;
    bool dotted = false;
    // The last character counts neither as a colon nor as a full stop.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ':') {
            if (split == kNoSplit && text[i + 1] == ':')
                split = i;
            ++colons;
        } else if (text[i] == '.') {
            dotted = true;
        }
    }
    if (split == kNoSplit)
        return {{text}, 1};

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
    unsigned groupLength = 0;
    unsigned groupValue = 0;
    bool tail = false;
    bool previousIsColon = false;
    bool empty = true;
    const char* groupStart = nullptr;
    const char* textEnd = nullptr;

    for (std::size_t s = 0; s < expanded.count; ++s) {
        const std::string_view slice = expanded.slices[s];
        if (!groupStart)
            groupStart = slice.data();
        for (std::size_t i = 0; i < slice.size(); ++i) {
            const std::uint8_t kind = KindOf(slice[i]);
            if (kind < 16) {
                groupValue = groupValue << 4 | kind;
                if (++groupLength > 4 && !tail)
                    return false;
                previousIsColon = false;
            } else if (kind == kColon) {
                if (previousIsColon || empty || colons == 7)
                    return false;
                IPv6SetGroup(address, static_cast<std::uint8_t>(colons), static_cast<std::uint16_t>(groupValue));
                ++colons;
                groupLength = 0;
                groupValue = 0;
                groupStart = slice.data() + i + 1;
                previousIsColon = true;
            } else if (kind == kFullStop) {
                if (colons != 6)
                    return false;
                tail = true;
                ++groupLength;
                previousIsColon = false;
            } else {
                return false;
            }
            empty = false;
        }
        textEnd = slice.data() + slice.size();
    }
    if (empty || previousIsColon)
        return false;
    if (!tail) {
        if (colons != 7)
            return false;
        IPv6SetGroup(address, 7, static_cast<std::uint16_t>(groupValue));
        return true;
    }
    const std::string_view tailText(groupStart, static_cast<std::size_t>(textEnd - groupStart));
    if (!IsIPv4Text(tailText))
        return false;
    const std::uint32_t v4 = TextToIPv4(tailText).value;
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

bool IsIPv6Text(std::string_view text)
{
    TIPv6Address scratch;
    return ReadExpanded(Expand(Trim(text)), scratch);
}

TIPv6Address TextToIPv6(std::string_view text)
{
    TIPv6Address address;
    if (!ReadExpanded(Expand(Trim(text)), address))
        IPv6Clear(address);
    return address;
}

} // namespace kavlo
