// When the window's Activate is raised: once as the window is first shown,
// whether or not the platform makes it active, and again each time the
// platform makes it the active window later. Activation always comes through
// the platform (the offscreen one here), never by calling the handler.
#include "runtime/Form.h"
#include "runtime/Program.h"
#include "support/TestWindow.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class FormActivationTest : public ::testing::Test {
  protected:
    FormActivationTest() {
        runtime::Program::resetForTesting();
        form.onActivate = [this] {
            ++activations;
            activeAtActivate.push_back(form.widget()->isActiveWindow());
        };
    }

    // Makes another window of the program the active one, as a person
    // switching away from the form would.
    void activateOther() {
        if (!other) {
            other = std::make_unique<QWidget>();
            other->resize(100, 100);
            other->show();
        }
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
        ASSERT_FALSE(form.widget()->isActiveWindow());
    }

    // Switching back to the form, through the platform.
    void activateForm() {
        form.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    }

    // Lets everything that is waiting run, so that an Activate that is
    // still to come has come.
    static void settle() {
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }

    runtime::FormDesign design = testing_support::smallDesign();
    runtime::Form form{design};
    std::unique_ptr<QWidget> other;
    int activations = 0;
    std::vector<bool> activeAtActivate; // whether the window was active at each
};

TEST_F(FormActivationTest, ShownAndActivatedAtStartGivesExactlyOne) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations > 0; }));
    settle();
    EXPECT_EQ(activations, 1);
}

// The offscreen platform makes every shown window active, but reports it
// through its own queue of window events, which only the event loop reads:
// running just the program's own queued work first is a desktop that has not
// activated the window (yet).
TEST_F(FormActivationTest, TheStartActivateDoesNotWaitForThePlatformsActivation) {
    form.show();
    // The handler lets events run: it must not run inside the showing.
    EXPECT_EQ(activations, 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(activations, 1);
    EXPECT_FALSE(activeAtActivate[0]);

    // The platform's activation that follows is the same start.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    settle();
    EXPECT_EQ(activations, 1);
}

TEST_F(FormActivationTest, EachLaterActivationGivesOneMore) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations > 0; }));

    for (int expected = 2; expected <= 3; ++expected) {
        activateOther();
        settle();
        EXPECT_EQ(activations, expected - 1) << "losing activation raises nothing";
        activateForm();
        settle();
        EXPECT_EQ(activations, expected);
        EXPECT_TRUE(activeAtActivate.back());
    }
}

// Showing the window again after hiding it is no new start. (Here focus
// never left the hidden window, so the platform reports no activation when
// it comes back: any Activate would be a second start.)
TEST_F(FormActivationTest, ShowingAgainAfterHidingIsNoNewStart) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations > 0; }));
    form.hide();
    settle();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
    settle();
    EXPECT_EQ(activations, 1);
}

} // namespace
