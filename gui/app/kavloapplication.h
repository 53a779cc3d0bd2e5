#pragma once

#include <QApplication>

#include <cstddef>
#include <exception>
#include <functional>

// The application object: nothing thrown inside an event handler may leave
// the event loop, so notify() hands it to the installed handler instead.
class KavloApplication : public QApplication {
public:
    using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;

    KavloApplication(int& argc, char** argv);

    static void SetExceptionHandler(ExceptionHandler handler);

    // Where every caught exception ends, from notify() or a guarded signal
    // handler: the installed handler gets it, and it is counted.
    static void HandleException(QObject* sender, std::exception_ptr error) noexcept;
    // How many exceptions reached HandleException since the program started.
    static std::size_t HandledExceptionCount();

    bool notify(QObject* receiver, QEvent* event) override;
};
