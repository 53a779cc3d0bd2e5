#pragma once

#include "core/net/inputerror.h"
#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"

#include <string_view>
#include <variant>

namespace kavlo {

struct TIPv4Range {
    TIPv4Address first;
    TIPv4Address last;
};

struct TIPv6Range {
    TIPv6Address first;
    TIPv6Address last;
};

using TIPRange = std::variant<TIPv4Range, TIPv6Range>;

// A range as read: its ends low to high, whether they were given high to
// low, or why the text is no range.
struct TRangeRead {
    TIPRange value{};
    bool swapped = false;
    TInputError error{};

    explicit operator bool() const { return !error.IsError(); }
};

// "a-b", "a - b" or "a b": two bare addresses of one family, in either order.
TRangeRead ReadIPRange(std::string_view text);

// The two ends as two texts.
TRangeRead ReadIPRange(std::string_view first, std::string_view last);

} // namespace kavlo
