/*
 * Turns a typed range into two addresses of one family, low end first. The one-text reader only
 * splits, at a dash or else at the first blank, and hands the halves to the two-text reader, which
 * parses each end, compares the families and orders the pair. The first failure met is the one
 * returned.
 */
#include "core/net/rangereader.h"

#include "core/net/blanks.h"
#include "core/net/prefixreader.h"

namespace kavlo {
namespace {

struct TEnd {
    TIPPrefix address{};
    TInputError error{};
};

// A bare address of either family; a length would make the range ambiguous.
TEnd ReadEnd(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    TPrefixRead<TIPPrefix> read = ReadIPPrefix(text);
    if (!read)
        return {{}, std::move(read.detail)};
    // Tested after the parse, so a malformed text keeps the reader's own error and only a valid
    // prefix is refused for its length.
    if (text.find('/') != std::string_view::npos)
        return {{}, InputError(TInputReason::LengthNotAllowed, text)};
    return {read.value, {}};
}

template <typename Range, typename Prefix>
TRangeRead Ordered(const Prefix& first, const Prefix& last)
{
    // Equal ends are a range of one address and do not count as swapped.
    if (last.address < first.address)
        return {Range{last.address, first.address}, true};
    return {Range{first.address, last.address}, false};
}

} // namespace

TRangeRead ReadIPRange(std::string_view text)
{
    text = TrimBlanksAndControls(text);
    // IPv6 addresses hold no "-", so the first one parts the ends.
    if (const std::size_t dash = text.find('-'); dash != std::string_view::npos)
        return ReadIPRange(text.substr(0, dash), text.substr(dash + 1));
    std::size_t blank = 0;
    while (blank < text.size() && !IsBlankOrControl(text[blank]))
        ++blank;
    const std::string_view second = TrimBlanksAndControls(text.substr(blank));
    // No blank means a single word or an empty text; a space or tab left inside the trimmed second
    // part means a third word.
    if (blank == text.size() || second.find_first_of(" \t") != std::string_view::npos)
        return {{}, false, InputError(TInputReason::RangeNeedsTwoEnds, text)};
    return ReadIPRange(text.substr(0, blank), second);
}

TRangeRead ReadIPRange(std::string_view first, std::string_view last)
{
    if (TrimBlanksAndControls(first).empty() || TrimBlanksAndControls(last).empty()) {
        TRangeRead refused;
        refused.error = InputError(
            TInputReason::RangeNeedsTwoEnds, TrimBlanksAndControls(std::string(first) + '-' + std::string(last)));
        return refused;
    }
    TEnd from = ReadEnd(first);
    if (from.error.IsError())
        return {{}, false, std::move(from.error)};
    TEnd to = ReadEnd(last);
    if (to.error.IsError())
        return {{}, false, std::move(to.error)};
    // The variant's index is the family; once both match, the std::get calls below cannot throw.
    if (from.address.index() != to.address.index())
        return {{}, false, InputError(TInputReason::RangeMixesFamilies)};
    if (const auto* v4 = std::get_if<TIPv4Prefix>(&from.address))
        return Ordered<TIPv4Range>(*v4, std::get<TIPv4Prefix>(to.address));
    return Ordered<TIPv6Range>(std::get<TIPv6Prefix>(from.address), std::get<TIPv6Prefix>(to.address));
}

} // namespace kavlo
