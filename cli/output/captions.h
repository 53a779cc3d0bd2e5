#pragma once

#include "core/analysis/captions.h"
#include "core/i18n/messages.h"

#include <string>

namespace kavlo::cli {

namespace captions = kavlo::captions;

// A label as the terminal shows it: the window's keyboard letters taken out.
inline std::string Label(const Message& message)
{
    return WithoutMnemonic(Text(message));
}

} // namespace kavlo::cli
