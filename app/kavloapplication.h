#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object: nothing thrown inside an event handler may leave
// the event loop, so notify() hands it to the installed handler instead.
class KavloApplication : public QApplication {
public:
    using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;

    KavloApplication(int& argc, char** argv);

    static void SetExceptionHandler(ExceptionHandler handler);

    bool notify(QObject* receiver, QEvent* event) override;
};
