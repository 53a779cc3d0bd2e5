/*
 * Checks that an exception thrown in a guarded signal handler or in an event handler reaches the
 * installed exception handler instead of unwinding into Qt. The tests read the handled-exception
 * count first and compare against that value, because the count lives outside the fixture and
 * carries over from one test to the next.
 */
#include "gui/app/kavloapplication.h"
#include "gui/kit/guardedhandler.h"

#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// An object whose every event handler throws.
class TThrowingObject : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("from an event"); }
};

// Installs a handler that records what it is handed, and removes it after
// the test: each window installs its own.
class ExceptionHandoff : public ::testing::Test {
protected:
    void SetUp() override
    {
        KavloApplication::SetExceptionHandler([this](QObject* sender, std::exception_ptr error) {
            handedSender = sender;
            try {
                // An exception_ptr cannot be inspected directly, so it is rethrown here to get at
                // the message.
                std::rethrow_exception(error);
            } catch (const std::exception& caught) {
                handedMessage = caught.what();
            }
        });
    }
    // The installed handler captures this fixture, so it has to be gone before the fixture is
    // destroyed.
    void TearDown() override { KavloApplication::SetExceptionHandler({}); }

    QObject* handedSender = nullptr;
    std::string handedMessage;
};

} // namespace

TEST_F(ExceptionHandoff, GuardedHandlerAndNotifyBothReachTheHandlerAndAreCounted)
{
    QObject sender;
    const std::size_t before = KavloApplication::HandledExceptionCount();

    Guarded(&sender, [] { throw std::runtime_error("from a signal"); });
    EXPECT_EQ(KavloApplication::HandledExceptionCount(), before + 1);
    EXPECT_EQ(handedSender, &sender);
    EXPECT_EQ(handedMessage, "from a signal");

    TThrowingObject receiver;
    QEvent event(QEvent::User);
    // With the exception stopped on the way, the sender sees the event as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    EXPECT_EQ(KavloApplication::HandledExceptionCount(), before + 2);
    EXPECT_EQ(handedSender, &receiver);
    EXPECT_EQ(handedMessage, "from an event");

    bool ran = false;
    Guarded(&sender, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(KavloApplication::HandledExceptionCount(), before + 2);
}

TEST_F(ExceptionHandoff, AThrowingHandlerStaysInside)
{
    KavloApplication::SetExceptionHandler([](QObject*, std::exception_ptr) { throw std::logic_error("handler"); });
    const std::size_t before = KavloApplication::HandledExceptionCount();
    QObject sender;
    // An int is no std::exception, so catching and counting must not depend on that base class.
    Guarded(&sender, [] { throw 42; });
    EXPECT_EQ(KavloApplication::HandledExceptionCount(), before + 1);
}
