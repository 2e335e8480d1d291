// Pointer moves over the picture area: the speed with hand-drive off, the
// step direction with it on.
#include "support/RowName.h"
#include "support/ShownWindowTest.h"
#include "support/TestWindow.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

using testing_support::TestWindow;

namespace {

struct Keys {
    std::int16_t button, shift;
};

// The buttons held and the shift keys down must never matter.
const Keys kKeys[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {7, 7}};

// A move as the picture area reports it, through the event boundary, so a
// run-time error would be reported rather than thrown at the test.
void move(Brovask_Valve& window, float x, float y, Keys keys = {0, 0}) {
    runtime::Program::dispatch([&] {
        std::int16_t button = keys.button;
        std::int16_t shift = keys.shift;
        float X = x;
        float Y = y;
        window.Picture1.onMouseMove(button, shift, X, Y);
    });
}

// ---------------------------------------------------------------------------
// Hand-drive off: the interval by X x Y.

struct IntervalRow {
    const char* what;
    float x, y;
    std::int32_t interval;
    int periodMs; // 0: the ticks stop; kRefresh: once a refresh of the screen
};

// Stands for the shortest period, one refresh of the window's screen.
constexpr int kRefresh = -1;

const IntervalRow kIntervals[] = {
    {"top left corner", 0, 0, 1, kRefresh},
    {"left edge", 0, 7.5f, 1, kRefresh},
    {"top edge", 7.5f, 0, 1, kRefresh},
    {"bottom right corner", 14.955003f, 14.925012f, 1, kRefresh},
    {"middle", 7.4775f, 7.462506f, 1, kRefresh},
    {"product 250 rounds up to 2", 20, 12.5f, 2, kRefresh},
    {"product 750 rounds down to 2", 30, 25, 2, kRefresh},
    {"product 1250 rounds up to 4", 50, 25, 4, kRefresh},
    {"far beyond gives a period above a frame", 100, 200, 41, 41},
    // 4.5000001 in double precision; single precision would make it 4.5 and
    // round it to the even 4.
    {"product just above 1750 rounds up to 5", 40.49761962890625f, 43.21241760253906f, 5, kRefresh},
    {"product minus 100 gives 1", -10, 10, 1, kRefresh},
    {"product minus 250 gives 0 and stops", -20, 12.5f, 0, 0},
    {"product minus 750 gives 0 and stops", -30, 25, 0, 0},
    {"negative result left of the area stops", -40, 25, -1, 0},
    {"negative result above the area stops", 10, -300, -5, 0},
};

class Interval : public ::testing::TestWithParam<IntervalRow> {};

TEST_P(Interval, FollowsTheProduct) {
    const IntervalRow& row = GetParam();
    for (const Keys keys : kKeys) {
        SCOPED_TRACE(::testing::Message() << "button " << keys.button << " shift " << keys.shift);
        TestWindow window;
        window->n = 3;
        window->l = 4;
        window->mm = 1;

        move(*window, row.x, row.y, keys);

        EXPECT_EQ(window->Timer1.interval(), row.interval);
        EXPECT_EQ(window->Timer1.periodMs(),
                  row.periodMs == kRefresh ? window->Timer1.shortestPeriodMs() : row.periodMs);
        EXPECT_EQ(window->XYold, row.x + row.y);
        // The speed is all a move changes with hand-drive off.
        EXPECT_EQ(window->n, 3);
        EXPECT_EQ(window->l, 4);
        EXPECT_EQ(window->m, 0);
        EXPECT_EQ(window->mm, 1);
        EXPECT_EQ(window->nm, 0);
        EXPECT_TRUE(window.errors.empty());
        EXPECT_FALSE(runtime::Program::hasEnded());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Interval, ::testing::ValuesIn(kIntervals),
                         testing_support::NameRowsByWhat());

// A drag that stopped the ticks leaves the commands typed meanwhile waiting;
// the next move over the area starts the ticks again.
TEST(IntervalStop, LastsUntilAMoveOverTheArea) {
    TestWindow window;
    window->Form_Activate();
    move(*window, -40, 25);
    ASSERT_EQ(window->Timer1.periodMs(), 0);
    window->n = -2;

    move(*window, 3, 4);

    EXPECT_EQ(window->Timer1.interval(), 1);
    EXPECT_EQ(window->Timer1.periodMs(), window->Timer1.shortestPeriodMs());
    EXPECT_EQ(window->n, -2);
    EXPECT_TRUE(window.errors.empty());
}

// A floating-point step that has no finite value is a run-time error in both
// modes; the error ends the program and the move stores nothing.
struct FailureRow {
    const char* what;
    std::int16_t nm;
    float x, y;
};

const FailureRow kFailures[] = {
    {"infinite position with hand drive off", 0, std::numeric_limits<float>::infinity(), 1},
    {"position without a value with hand drive off", 0, std::numeric_limits<float>::quiet_NaN(), 1},
    {"interval beyond 32 bits", 0, 1e20f, 1e20f},
    {"infinite position with hand drive on", 1, 1, std::numeric_limits<float>::infinity()},
    {"sum beyond single precision", 1, std::numeric_limits<float>::max(),
     std::numeric_limits<float>::max()},
};

class PointerFailure : public ::testing::TestWithParam<FailureRow> {};

TEST_P(PointerFailure, IsARunTimeError) {
    const FailureRow& row = GetParam();
    TestWindow window;
    window->nm = row.nm;
    window->XYold = 6;
    window->n = 1;

    move(*window, row.x, row.y);

    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_NE(runtime::Program::exitStatus(), 0);
    EXPECT_EQ(window->XYold, 6);
    EXPECT_EQ(window->n, 1);
    EXPECT_EQ(window->Timer1.interval(), 500);
}

INSTANTIATE_TEST_SUITE_P(Rows, PointerFailure, ::testing::ValuesIn(kFailures),
                         testing_support::NameRowsByWhat());

// ---------------------------------------------------------------------------
// Hand-drive on: the direction of each move against the one before.

struct Move {
    float x, y;
};

struct HandDriveRow {
    const char* what;
    std::vector<Move> offMoves; // made with hand-drive off, before the click
    std::vector<Move> onMoves;  // made with hand-drive on, all before one tick
    std::int16_t n;             // after the last move
    int step;                   // what the next tick does to l
    std::int32_t interval;      // the ticks' interval throughout hand-drive
};

const HandDriveRow kHandDrive[] = {
    {"toward the top left steps back", {}, {{5, 5}, {4, 5}}, -2, -1, 500},
    {"toward the bottom right steps forward", {}, {{5, 5}, {5, 6}}, 2, 1, 500},
    {"equal sum steps forward", {}, {{5, 5}, {3, 7}}, 2, 1, 500},
    {"same position again steps forward", {}, {{5, 5}, {5, 5}}, 2, 1, 500},
    // The sum is rounded to single precision, as XYold is: unrounded, it would
    // come out below the stored 0.3 and step back.
    {"same sum in single precision steps forward", {}, {{0.1f, 0.2f}, {0.1f, 0.2f}}, 2, 1, 500},
    {"three moves back give one step", {}, {{9, 9}, {8, 8}, {7, 7}, {6, 6}}, -2, -1, 500},
    {"the last of three moves decides", {}, {{3, 3}, {2, 2}, {1, 1}, {4, 4}}, 2, 1, 500},
    {"very first move compares with 0", {}, {{9, 9}}, 2, 1, 500},
    {"very first move with a negative sum", {}, {{-1, 0.5f}}, -2, -1, 500},
    {"first move compares with the last move off", {{10, 10}}, {{9, 9}}, -2, -1, 1},
    {"first move beyond the last move off", {{1, 1}}, {{2, 2}}, 2, 1, 1},
    {"interval a move off stopped stays stopped", {{-40, 25}}, {{1, 1}, {2, 2}}, 2, 1, -1},
};

class HandDrive : public ::testing::TestWithParam<HandDriveRow> {};

TEST_P(HandDrive, StepsByDirection) {
    const HandDriveRow& row = GetParam();
    for (const Keys keys : kKeys) {
        SCOPED_TRACE(::testing::Message() << "button " << keys.button << " shift " << keys.shift);
        TestWindow window;
        window->Form_Activate();
        window->n = 0; // stopped at position 5
        window->l = 5;
        for (const Move& at : row.offMoves) {
            move(*window, at.x, at.y, keys);
            EXPECT_EQ(window->XYold, at.x + at.y);
        }
        const int period = window->Timer1.periodMs();
        window->Picture1_Click();
        ASSERT_EQ(window->nm, 1);

        for (const Move& at : row.onMoves) {
            move(*window, at.x, at.y, keys);
            EXPECT_EQ(window->XYold, at.x + at.y);
        }
        EXPECT_EQ(window->n, row.n);
        EXPECT_EQ(window->Timer1.interval(), row.interval);
        EXPECT_EQ(window->Timer1.periodMs(), period);
        EXPECT_EQ(window->l, 5);

        window->Timer1_Timer();
        EXPECT_EQ(window->l, 5 + row.step);
        EXPECT_EQ(window->n, 0);
        EXPECT_TRUE(window.errors.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HandDrive, ::testing::ValuesIn(kHandDrive),
                         testing_support::NameRowsByWhat());

// ---------------------------------------------------------------------------
// The same through the toolkit's pointer events on the shown window.

using PointerEvents = testing_support::ShownWindowTest;

TEST_F(PointerEvents, AMoveWithoutAButtonSetsTheInterval) {
    ASSERT_EQ(window->Timer1.interval(), 500);

    QTest::mouseMove(handle, QPoint(400, 300));

    EXPECT_EQ(window->Timer1.interval(), 1);
    EXPECT_EQ(window->Timer1.periodMs(), window->Timer1.shortestPeriodMs());
    // X and Y come in the area's scale: 1017 pixels make 14.955003 units
    // across, 745 pixels 14.925012 down.
    EXPECT_NEAR(window->XYold, 400 * 14.955003 / 1017 + 300 * 14.925012 / 745, 1e-5);
    EXPECT_TRUE(window.errors.empty());
}

// A drag that began on the area goes on reporting to it beyond the window's
// edge; far enough left the interval falls to 0 or below and the ticks stop,
// without a run-time error.
TEST_F(PointerEvents, ADragFarLeftStopsTheTicksAndAMoveBackStartsThem) {
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(10, 300));
    // 1360 pixels left of the area is X = -20, 600 down is Y = 12.02: X x Y = -240.4.
    QTest::mouseMove(handle, QPoint(-1360, 600));
    EXPECT_EQ(window->Timer1.interval(), 1);
    EXPECT_EQ(window->Timer1.periodMs(), window->Timer1.shortestPeriodMs());
    // At X = -30, X x Y = -360.6.
    QTest::mouseMove(handle, QPoint(-2040, 600));
    EXPECT_EQ(window->Timer1.interval(), 0);
    EXPECT_EQ(window->Timer1.periodMs(), 0);
    // At X = -73.5, X x Y = -883.7.
    QTest::mouseMove(handle, QPoint(-5000, 600));
    EXPECT_EQ(window->Timer1.interval(), -1);
    EXPECT_EQ(window->Timer1.periodMs(), 0);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(-5000, 600));
    EXPECT_TRUE(window.errors.empty());
    EXPECT_FALSE(runtime::Program::hasEnded());
    EXPECT_EQ(window->nm, 0); // released off the area: no click

    QTest::mouseMove(handle, QPoint(100, 100));
    EXPECT_EQ(window->Timer1.interval(), 1);
    EXPECT_EQ(window->Timer1.periodMs(), window->Timer1.shortestPeriodMs());
}

} // namespace
