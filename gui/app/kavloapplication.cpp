#include "gui/app/kavloapplication.h"

#include "gui/kit/guardedhandler.h"

#include <utility>

// The pictures are compiled into a static library, where nothing would pull
// them into the program; the macro may not stand inside a namespace.
static void LoadPictures()
{
    Q_INIT_RESOURCE(kavlo);
}

namespace {

KavloApplication::ExceptionHandler& InstalledHandler()
{
    static KavloApplication::ExceptionHandler handler;
    return handler;
}

std::size_t gHandledExceptions = 0;

} // namespace

KavloApplication::KavloApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    LoadPictures();
    SetEscapedExceptionHook(&KavloApplication::HandleException);
}

void KavloApplication::SetExceptionHandler(ExceptionHandler handler)
{
    InstalledHandler() = std::move(handler);
}

bool KavloApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(receiver, std::current_exception());
        return false;
    }
}

void KavloApplication::HandleException(QObject* sender, std::exception_ptr error) noexcept
{
    ++gHandledExceptions;
    try {
        if (const auto& handler = InstalledHandler())
            handler(sender, std::move(error));
    } catch (...) {
        // The handler itself must not bring the program down either.
    }
}

std::size_t KavloApplication::HandledExceptionCount()
{
    return gHandledExceptions;
}
