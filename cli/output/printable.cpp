#include "cli/output/printable.h"

namespace kavlo::cli {

std::string PrintableText(std::string_view text)
{
    std::string shown(text);
    for (char& c : shown)
        if (!IsPrintableByte(static_cast<unsigned char>(c)))
            c = '?';
    return shown;
}

} // namespace kavlo::cli
