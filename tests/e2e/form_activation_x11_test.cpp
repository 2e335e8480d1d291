// The run time's Activate on a real X server, in this process: Xvfb with no
// window manager activates no window unless the program asks for it, so a
// window shown without asking stays inactive, as on a desktop that leaves new
// windows unfocused. Activation comes from the X server (focus in), never by
// calling the handler.
#include "XServer.h"

#include "runtime/Form.h"
#include "runtime/Program.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

runtime::FormDesign formDesign() {
    runtime::FormDesign design;
    design.caption = "activation test";
    design.clientArea = {0, 0, 11985, 9030};
    return design;
}

class FormActivationX11 : public ::testing::Test {
  protected:
    FormActivationX11() {
        runtime::Program::resetForTesting();
        form.onActivate = [this] { ++activations; };
    }

    void showWithoutActivating() {
        form.widget()->setAttribute(Qt::WA_ShowWithoutActivating);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return activations > 0; }));
    }

    void activateOther() {
        other = std::make_unique<QWidget>();
        other->resize(100, 100);
        other->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    }

    void activateForm() {
        form.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    }

    // Gives the X server and the event loop time to deliver anything still
    // on its way, such as the focus that follows a window's mapping.
    static void settle() { QTest::qWait(300); }

    runtime::Form form{formDesign()};
    std::unique_ptr<QWidget> other;
    int activations = 0;
};

TEST_F(FormActivationX11, ShownWithoutBeingActivatedGivesExactlyOne) {
    showWithoutActivating();
    settle();
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(form.widget()->isActiveWindow());
}

// The focus the program asks for as it shows the window comes back from the
// X server after the window is mapped: it is the same start.
TEST_F(FormActivationX11, ShownAndActivatedAtStartGivesExactlyOne) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations > 0; }));
    settle();
    EXPECT_EQ(activations, 1);
}

TEST_F(FormActivationX11, ActivatedAfterAnotherWindowGivesOneMore) {
    showWithoutActivating();
    activateOther();
    activateForm();
    settle();
    EXPECT_EQ(activations, 2);
}

// Left inactive at its start, then activated a while later by a person,
// with no other window of the program between.
TEST_F(FormActivationX11, FirstActivationLongAfterTheStartGivesOneMore) {
    showWithoutActivating();
    // Past the time in which an activation still counts as the desktop's
    // answer to the window's start.
    QTest::qWait(static_cast<int>(
        (runtime::Form::kStartActivationGrace + std::chrono::milliseconds(500)).count()));
    EXPECT_EQ(activations, 1);
    activateForm();
    settle();
    EXPECT_EQ(activations, 2);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no server.
    std::optional<e2e::XServer> server;
    if (!GTEST_FLAG_GET(list_tests)) {
        server.emplace();
        setenv("DISPLAY", server->display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("XAUTHORITY");
    }
    std::optional<QApplication> application;
    if (server)
        application.emplace(argc, argv);
    return RUN_ALL_TESTS();
}
