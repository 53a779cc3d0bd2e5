#include "app/kavloapplication.h"

#include <utility>

namespace {

KavloApplication::ExceptionHandler& InstalledHandler()
{
    static KavloApplication::ExceptionHandler handler;
    return handler;
}

} // namespace

KavloApplication::KavloApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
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
        try {
            if (const auto& handler = InstalledHandler())
                handler(receiver, std::current_exception());
        } catch (...) {
            // The handler itself must not bring the program down either.
        }
        return false;
    }
}
