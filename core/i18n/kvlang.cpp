/*
 * Puts a number into the messages that carry a "%d", checking the installed translation first and
 * taking the default text when it fails.
 */
#include "core/i18n/kvlang.h"

#include <string>

namespace kvlang {
namespace {

// True when `text` holds exactly one "%d" and no other "%".
bool HasSingleIntegerPlaceholder(std::string_view text)
{
    int placeholders = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // A "%" at the end, "%%" and "%s" fail here.
        if (i + 1 >= text.size() || text[i + 1] != 'd')
            return false;
        ++placeholders;
        ++i;
    }
    return placeholders == 1;
}

} // namespace

std::string LimitedTo(int limit)
{
    std::string_view pattern = kavlo::Text(rs_limited_to_x);
    if (!HasSingleIntegerPlaceholder(pattern))
        pattern = rs_limited_to_x.defaultText;
    std::string text(pattern);
    // find cannot miss: a checked translation holds "%d", and so does the default. A limit of 64
    // gives "Limited to 64".
    text.replace(text.find("%d"), 2, std::to_string(limit));
    return text;
}

std::string MoreNotListed(std::string_view count)
{
    std::string_view pattern = kavlo::Text(rs_x_more_not_listed);
    if (!HasSingleIntegerPlaceholder(pattern))
        pattern = rs_x_more_not_listed.defaultText;
    std::string text(pattern);
    text.replace(text.find("%d"), 2, count);
    return text;
}

} // namespace kvlang
