#pragma once

#include "core/i18n/messages.h"
#include "core/net/inputerror.h"

#include <span>
#include <string>
#include <string_view>

namespace kavlo {

// A refusal's reason: a stable snake_case id for machines and the sentence
// that names the wrong part, looked up when shown.
struct TReasonEntry {
    TInputReason reason;
    std::string_view id;
    Message sentence;
};

// One entry a reason but None, in the order of TInputReason.
std::span<const TReasonEntry> InputReasons();

// "prefix_length_above"; empty for None.
std::string_view ReasonId(TInputReason reason);

// The sentence in the language of the run, its parts filled in.
std::string ReasonText(const TInputError& error);

} // namespace kavlo
