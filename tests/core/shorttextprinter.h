#pragma once

#include "core/net/shorttext.h"

#include <ostream>

namespace kavlo {

// Failures show the text, not its bytes.
inline void PrintTo(const TShortText& text, std::ostream* out)
{
    *out << '"' << text.View() << '"';
}

} // namespace kavlo
