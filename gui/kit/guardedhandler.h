#pragma once

#include <exception>

class QObject;

// Where an exception that escaped a guarded handler goes. The application
// installs it; the pages below it cannot know the application class.
using TEscapedExceptionHook = void (*)(QObject* sender, std::exception_ptr error) noexcept;

// Installs `hook`; null drops what escapes, which is also what happens
// before any hook is installed.
void SetEscapedExceptionHook(TEscapedExceptionHook hook) noexcept;

// Hands `error` to the installed hook, with `sender` as where it came from.
void HandOverEscapedException(QObject* sender, std::exception_ptr error) noexcept;

// Runs a signal's handler; nothing it throws may cross the signal that
// called it, so what escapes goes to the application's handler, as from an
// event, with `sender` as the control that raised the signal.
template <typename Handler>
void Guarded(QObject* sender, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        HandOverEscapedException(sender, std::current_exception());
    }
}
