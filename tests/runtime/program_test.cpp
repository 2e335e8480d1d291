// The event boundary: run-time errors, the end of the program, and closing
// the window.
#include "runtime/Program.h"
#include "runtime/RuntimeError.h"
#include "support/TestWindow.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using testing_support::TestWindow;

namespace {

// Runs the event loop; a loop that has not ended after 5 s returns 99, so a
// fault shows as a failure rather than a hang.
int execWithin5Seconds() {
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return runtime::Program::exec();
}

TEST(Program, ARunTimeErrorIsReportedAndEndsWithANonZeroStatus) {
    TestWindow window;
    runtime::Program::dispatch([] { throw runtime::RuntimeError("Division by zero"); });

    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0], "Division by zero");
    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_EQ(runtime::Program::exitStatus(), 1);

    bool ran = false;
    runtime::Program::dispatch([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(window.errors.size(), 1u);
}

TEST(Program, AnErrorInsideTheEventLoopMakesItReturnTheFailureStatus) {
    TestWindow window;
    window->show();
    window->Timer1.onTimer = [] { throw runtime::RuntimeError("Overflow"); };
    window->Timer1.setInterval(1);
    EXPECT_EQ(execWithin5Seconds(), 1);
    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_FALSE(window->widget()->isVisible());
}

TEST(Program, AnyOtherExceptionIsReportedTheSameWay) {
    TestWindow window;
    runtime::Program::dispatch([] { throw std::bad_alloc(); });
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(runtime::Program::exitStatus(), 1);
}

TEST(Program, EndInsideTheEventLoopReturnsStatusZero) {
    TestWindow window;
    window->show();
    QTimer::singleShot(0, [&] { runtime::Program::dispatch(window->Picture1.onDblClick); });
    EXPECT_EQ(execWithin5Seconds(), 0);
    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_TRUE(window.errors.empty());
}

TEST(Program, ClosingTheWindowEndsTheProgram) {
    TestWindow window;
    window->show();
    QTimer::singleShot(0, [&] { window->widget()->close(); });
    EXPECT_EQ(execWithin5Seconds(), 0);
    EXPECT_TRUE(runtime::Program::hasEnded());
}

// The window is closed while the activation lets events run: the fill stops
// there and no handler runs afterwards.
TEST(Program, ClosingDuringTheFillStopsIt) {
    TestWindow window;
    QMetaObject::invokeMethod(
        qApp, [&] { window->widget()->close(); }, Qt::QueuedConnection);
    runtime::Program::dispatch([&] { window->Form_Activate(); });
    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_EQ(runtime::Program::exitStatus(), 0);
    EXPECT_TRUE(window->frame(2).isEmpty());
    EXPECT_EQ(window->n, 0);
    EXPECT_TRUE(window.errors.empty());
}

} // namespace
