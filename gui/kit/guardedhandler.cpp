/*
 * Keeps one process-wide hook and passes escaped exceptions to it, dropping them while none is
 * set.
 */
#include "gui/kit/guardedhandler.h"

#include <utility>

namespace {

TEscapedExceptionHook gEscapedExceptionHook = nullptr;

} // namespace

void SetEscapedExceptionHook(TEscapedExceptionHook hook) noexcept
{
    gEscapedExceptionHook = hook;
}

void HandOverEscapedException(QObject* sender, std::exception_ptr error) noexcept
{
    if (gEscapedExceptionHook)
        gEscapedExceptionHook(sender, std::move(error));
}
