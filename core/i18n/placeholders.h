#pragma once

#include "core/i18n/messages.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace kavlo {

// The current text of `message` with "%1" to "%n" replaced by the n
// `arguments`; any other "%" is a "%" of the text. A translation that does
// not hold each of them exactly once, or names a higher one, is passed over
// for the default text, so a translation never decides what is read.
std::string WithArguments(const Message& message, std::initializer_list<std::string_view> arguments);

} // namespace kavlo
