#pragma once

#include "app/kavloapplication.h"

#include <exception>

// Runs a signal's handler; nothing it throws may cross the signal that
// called it, so what escapes goes to the application's handler, as from an
// event, with `sender` as the control that raised the signal.
template <typename Handler>
void Guarded(QObject* sender, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        KavloApplication::HandleException(sender, std::current_exception());
    }
}
