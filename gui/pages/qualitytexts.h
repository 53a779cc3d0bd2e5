#pragma once

#include "core/i18n/messages.h"

// The texts the Quality sheet computes; the captions of its design are keyed
// by the design itself.
namespace kvcatvquality {

inline constexpr kavlo::Message rs_reading{"tfkvcatvquality.rs_reading", "This reading"};

// Every message in declaration order, for catalogue checks.
inline constexpr kavlo::Message kAll[] = {
    rs_reading,
};

} // namespace kvcatvquality
