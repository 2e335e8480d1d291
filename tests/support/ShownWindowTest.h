#pragma once

#include "support/TestWindow.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace testing_support {

// A test on the shown window, for events sent through the toolkit's window
// (`handle`) the way a real pointer sends them.
class ShownWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
        handle = window->widget()->windowHandle();
        ASSERT_NE(handle, nullptr);
    }

    TestWindow window;
    QWindow* handle = nullptr;
};

} // namespace testing_support
