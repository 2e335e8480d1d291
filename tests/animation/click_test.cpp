// The click toggles hand-drive, saving the running state on the way in and
// putting it back on the way out; the double-click ends the program.
#include "support/RowName.h"
#include "support/ShownWindowTest.h"
#include "support/TestWindow.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using testing_support::shownHolder;
using testing_support::TestWindow;

namespace {

struct Toggle {
    std::int16_t n, m, mm, nm, n1, m1, mm1;

    friend bool operator==(const Toggle&, const Toggle&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Toggle& t) {
        return out << "n " << t.n << " m " << t.m << " mm " << t.mm << " nm " << t.nm << " n1 "
                   << t.n1 << " m1 " << t.m1 << " mm1 " << t.mm1;
    }
};

Toggle toggleOf(const Brovask_Valve& window) {
    return {window.n, window.m, window.mm, window.nm, window.n1, window.m1, window.mm1};
}

void setToggle(Brovask_Valve& window, const Toggle& t) {
    window.n = t.n;
    window.m = t.m;
    window.mm = t.mm;
    window.nm = t.nm;
    window.n1 = t.n1;
    window.m1 = t.m1;
    window.mm1 = t.mm1;
}

void click(Brovask_Valve& window) {
    runtime::Program::dispatch(window.Picture1.onClick);
}

void type(Brovask_Valve& window, char character) {
    runtime::Program::dispatch([&] {
        std::int16_t keyAscii = character;
        window.Picture1.onKeyPress(keyAscii);
    });
}

void moveHand(Brovask_Valve& window, float x, float y) {
    runtime::Program::dispatch([&] {
        std::int16_t button = 0, shift = 0;
        window.Picture1.onMouseMove(button, shift, x, y);
    });
}

// The holder shown at position l.
int holderAt(int l) {
    return 18 - l;
}

struct ClickRow {
    const char* what;
    Toggle before;
    int clicks;
    Toggle after;
};

const ClickRow kClicks[] = {
    // Switch-on: n, m, mm copied into n1, m1, mm1 and left in force.
    {"first click on a fresh window", {0, 0, 0, 0, 0, 0, 0}, 1, {0, 0, 0, 1, 0, 0, 0}},
    {"switch on copies never set cells over older copies",
     {0, 0, 0, 0, 3, 1, 1},
     1,
     {0, 0, 0, 1, 0, 0, 0}},
    {"switch on during the first run", {1, 0, 0, 0, 0, 0, 0}, 1, {1, 0, 0, 1, 1, 0, 0}},
    {"switch on during a reverse run", {1, 1, 0, 0, 0, 0, 0}, 1, {1, 1, 0, 1, 1, 1, 0}},
    {"switch on during a forward run", {1, 0, 1, 0, 0, 0, 0}, 1, {1, 0, 1, 1, 1, 0, 1}},
    {"switch on with a run start pending", {3, 1, 0, 0, 0, 0, 0}, 1, {3, 1, 0, 1, 3, 1, 0}},
    {"switch on while blanked", {-3, 0, 1, 0, 0, 0, 0}, 1, {-3, 0, 1, 1, -3, 0, 1}},
    // Switch-off: the copies put back over whatever hand-drive left.
    {"switch off restores a reverse run", {-2, 0, 0, 1, 1, 1, 0}, 1, {1, 1, 0, 0, 1, 1, 0}},
    {"switch off restores never set copies", {2, 0, 1, 1, 0, 0, 0}, 1, {0, 0, 0, 0, 0, 0, 0}},
    {"switch off restores the blank", {1, 0, 1, 1, -3, 0, 1}, 1, {-3, 0, 1, 0, -3, 0, 1}},
    {"switch off restores a pending reverse start",
     {0, 0, 0, 1, -1, 0, 0},
     1,
     {-1, 0, 0, 0, -1, 0, 0}},
    // Two clicks: back where it started.
    {"two clicks on a fresh window", {0, 0, 0, 0, 0, 0, 0}, 2, {0, 0, 0, 0, 0, 0, 0}},
    {"two clicks during a reverse run", {1, 1, 0, 0, 2, 0, 1}, 2, {1, 1, 0, 0, 1, 1, 0}},
    {"two clicks while blanked", {-3, 0, 1, 0, 0, 0, 0}, 2, {-3, 0, 1, 0, -3, 0, 1}},
    {"two clicks from hand drive on", {2, 0, 0, 1, 1, 0, 1}, 2, {1, 0, 1, 1, 1, 0, 1}},
};

class Click : public ::testing::TestWithParam<ClickRow> {};

TEST_P(Click, TogglesAndCopies) {
    const ClickRow& row = GetParam();
    TestWindow window;
    window->Form_Activate();
    window->Timer1_Timer();
    setToggle(*window, row.before);
    window->l = 9;
    window->XYold = 3.5f;
    const int shown = shownHolder(*window);

    for (int i = 0; i < row.clicks; ++i)
        click(*window);

    EXPECT_EQ(toggleOf(*window), row.after);
    // Neither saved nor restored: the position, the pointer memory, the
    // speed and the picture shown.
    EXPECT_EQ(window->l, 9);
    EXPECT_EQ(window->XYold, 3.5f);
    EXPECT_EQ(window->Timer1.interval(), 500);
    EXPECT_EQ(shownHolder(*window), shown);
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, Click, ::testing::ValuesIn(kClicks),
                         testing_support::NameRowsByWhat());

// A forward start typed just before switch-on is carried out by the first
// tick in hand-drive, and again by the first tick after switch-off.
TEST(ClickSequence, RunStartPendingAtSwitchOnRunsAgainAfterSwitchOff) {
    TestWindow window;
    window->Form_Activate();
    window->n = 0;
    window->l = 5;
    type(*window, ',');
    click(*window);

    window->Timer1_Timer();
    EXPECT_EQ(window->l, 7);
    moveHand(*window, 2, 2);
    window->Timer1_Timer(); // a step during the started run only stops it
    EXPECT_EQ(window->l, 7);
    moveHand(*window, 3, 3);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 8);

    click(*window);
    EXPECT_EQ(window->nm, 0);
    EXPECT_EQ(window->n, 3);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 10);
    EXPECT_EQ(window->n, 1);
    EXPECT_EQ(window->mm, 1);
    EXPECT_EQ(shownHolder(*window), holderAt(10));
}

// A reverse run goes on in hand-drive until the first move, whose step only
// stops it; after switch-off it runs backward again from where hand-drive
// left the cycle.
TEST(ClickSequence, RunGoesOnUntilAMoveAndResumesAfterSwitchOff) {
    TestWindow window;
    window->Form_Activate();
    window->l = 5;
    type(*window, '-');
    window->Timer1_Timer();
    ASSERT_EQ(window->l, 3);
    click(*window);

    window->Timer1_Timer();
    EXPECT_EQ(window->l, 2);
    moveHand(*window, 4, 4);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 2);
    moveHand(*window, 3, 4);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 1);

    click(*window);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 0);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 17);
    EXPECT_EQ(window->m, 1);
}

// The blank stays on in hand-drive until a move's step replaces it, and
// comes back at switch-off.
TEST(ClickSequence, BlankIsKeptAndRestored) {
    TestWindow window;
    window->Form_Activate();
    window->l = 4;
    type(*window, '!');
    window->Timer1_Timer();
    ASSERT_TRUE(window->Picture1.picture().isEmpty());
    click(*window);

    window->Timer1_Timer();
    EXPECT_TRUE(window->Picture1.picture().isEmpty());
    EXPECT_EQ(window->l, 4);
    moveHand(*window, 1, 1);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 5);
    EXPECT_EQ(shownHolder(*window), holderAt(5));

    click(*window);
    EXPECT_EQ(window->n, -3);
    window->Timer1_Timer();
    EXPECT_TRUE(window->Picture1.picture().isEmpty());
    EXPECT_EQ(window->l, 5);
}

// ---------------------------------------------------------------------------
// Clicks and double-clicks through the toolkit, on the shown window.

using ClickEvents = testing_support::ShownWindowTest;

TEST_F(ClickEvents, AClickTogglesHandDrive) {
    const QPoint at(300, 200);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(window->nm, 1);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(window->nm, 0);
    EXPECT_TRUE(window.errors.empty());
}

class DoubleClickEnds : public ClickEvents, public ::testing::WithParamInterface<bool> {};

TEST_P(DoubleClickEnds, WithHandDriveOnOrOff) {
    const QPoint at(300, 200);
    if (GetParam())
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(window->nm, GetParam() ? 1 : 0);
    ASSERT_FALSE(runtime::Program::hasEnded());

    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);

    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_EQ(runtime::Program::exitStatus(), 0);
    EXPECT_FALSE(window->widget()->isVisible());
    EXPECT_TRUE(window.errors.empty());

    // Nothing of the program runs after its end, though the timer goes on
    // ticking and events still come.
    window->n = 3;
    window->l = 6;
    window->Timer1.setInterval(1);
    const Toggle toggle = toggleOf(*window);
    const float xyOld = window->XYold;
    runtime::Program::dispatch(window->Timer1.onTimer);
    click(*window);
    moveHand(*window, -40, 25);
    type(*window, '-');
    QTest::qWait(100);
    EXPECT_EQ(toggleOf(*window), toggle);
    EXPECT_EQ(window->l, 6);
    EXPECT_EQ(window->XYold, xyOld);
    EXPECT_EQ(window->Timer1.interval(), 1);
    EXPECT_EQ(runtime::Program::exitStatus(), 0);
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(HandDrive, DoubleClickEnds, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "On" : "Off"; });

} // namespace
