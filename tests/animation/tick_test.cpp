// The tick as a table: state before, state after, and the picture it shows.
#include "support/RowName.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

using testing_support::shownHolder;
using testing_support::TestWindow;

namespace {

struct Cells {
    std::int16_t n, m, mm, l;
};

struct TickRow {
    const char* what;
    Cells before;
    Cells after;
};

// The holder shown at position l: entry l + 1 of the table, holder 18 - l.
int holderAt(int l) {
    return 18 - l;
}

// Every row of the transition table, with its wrap-arounds.
const TickRow kRows[] = {
    {"reverse start", {-1, 0, 0, 5}, {1, 1, 0, 3}},
    {"reverse start at 0", {-1, 0, 1, 0}, {1, 1, 0, 16}},
    {"reverse start at 1", {-1, 0, 0, 1}, {1, 1, 0, 17}},
    {"reverse start during reverse run", {-1, 1, 0, 5}, {1, 1, 0, 3}},
    {"forward start", {3, 0, 0, 5}, {1, 0, 1, 7}},
    {"forward start at 16", {3, 1, 0, 16}, {1, 0, 1, 0}},
    {"forward start at 17", {3, 0, 0, 17}, {1, 0, 1, 1}},
    {"step back while stopped", {-2, 0, 0, 5}, {0, 0, 0, 4}},
    {"step back at 0", {-2, 0, 0, 0}, {0, 0, 0, 17}},
    {"step back during reverse run only stops", {-2, 1, 0, 5}, {0, 0, 0, 5}},
    {"step back during forward run only stops", {-2, 0, 1, 5}, {0, 0, 0, 5}},
    {"step forward while stopped", {2, 0, 0, 5}, {0, 0, 0, 6}},
    {"step forward at 17", {2, 0, 0, 17}, {0, 0, 0, 0}},
    {"step forward during reverse run at 0", {2, 1, 0, 0}, {0, 0, 0, 0}},
    {"step forward during forward run only stops", {2, 0, 1, 5}, {0, 0, 0, 5}},
    {"run forward", {1, 0, 0, 5}, {1, 0, 0, 6}},
    {"run forward after a forward start", {1, 0, 1, 5}, {1, 0, 1, 6}},
    {"run forward wraps from 17", {1, 0, 1, 17}, {1, 0, 1, 0}},
    {"first tick after activation", {1, 0, 0, 0}, {1, 0, 0, 1}},
    {"run backward", {1, 1, 0, 5}, {1, 1, 0, 4}},
    {"run backward wraps from 0", {1, 1, 0, 0}, {1, 1, 0, 17}},
    {"stopped", {0, 0, 0, 5}, {0, 0, 0, 5}},
    {"never set", {0, 0, 0, 0}, {0, 0, 0, 0}},
};

class Tick : public ::testing::TestWithParam<TickRow> {};

TEST_P(Tick, FollowsTheTable) {
    const TickRow& row = GetParam();
    TestWindow window;
    window->Form_Activate();
    window->n = row.before.n;
    window->m = row.before.m;
    window->mm = row.before.mm;
    window->l = row.before.l;

    window->Timer1_Timer();

    EXPECT_EQ(window->n, row.after.n);
    EXPECT_EQ(window->m, row.after.m);
    EXPECT_EQ(window->mm, row.after.mm);
    EXPECT_EQ(window->l, row.after.l);
    EXPECT_EQ(shownHolder(*window), holderAt(row.after.l));
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, Tick, ::testing::ValuesIn(kRows), testing_support::NameRowsByWhat());

TEST(TickBlank, ShowsTheEmptyEntryAndKeepsTheRun) {
    TestWindow window;
    window->Form_Activate();
    window->n = -3;
    window->m = 1;
    window->l = 7;
    for (int tick = 0; tick < 3; ++tick) {
        window->Timer1_Timer();
        EXPECT_TRUE(window->Picture1.picture().isEmpty());
        EXPECT_EQ(window->l, 7);
        EXPECT_EQ(window->m, 1);
        EXPECT_EQ(window->n, -3);
    }
    // A run start afterwards moves two from where the blank began.
    window->n = 3;
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 9);
    EXPECT_EQ(shownHolder(*window), holderAt(9));
}

TEST(TickPlayback, ForwardRunShowsEveryPictureOnceAndNeverHolderZero) {
    TestWindow window;
    window->Form_Activate();
    std::vector<int> shown;
    for (int tick = 0; tick < 18; ++tick) {
        window->Timer1_Timer();
        shown.push_back(shownHolder(*window));
    }
    // Starting from position 0, the first tick shows position 1 (holder 17),
    // and the cycle closes through holder 18 at position 0.
    const std::vector<int> expected{17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 18};
    EXPECT_EQ(shown, expected);
}

TEST(TickPlayback, TwoStepsDuringAStartedRunFirstStopThenMove) {
    TestWindow window;
    window->Form_Activate();
    window->n = 3;
    window->Timer1_Timer(); // l = 2, forward run on
    window->n = 2;
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 2);
    window->n = 2;
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 3);
    EXPECT_EQ(window->n, 0);
}

// Before the first activation has set the cycle length, a start or step code
// cannot be carried out: the tick leaves it waiting and shows entry 1, rather
// than failing on a remainder by zero.
TEST(TickBeforeActivation, WaitsWithStartAndStepCodes) {
    for (std::int16_t code :
         {std::int16_t{-1}, std::int16_t{3}, std::int16_t{-2}, std::int16_t{2}}) {
        TestWindow window;
        window->n = code;
        window->Timer1_Timer();
        EXPECT_EQ(window->n, code);
        EXPECT_EQ(window->l, 0);
        EXPECT_EQ(window->m, 0);
        EXPECT_EQ(window->mm, 0);
        EXPECT_FALSE(runtime::Program::hasEnded());
        EXPECT_TRUE(window.errors.empty());
        // Entry 1 is still empty before the fill.
        EXPECT_TRUE(window->Picture1.picture().isEmpty());
    }
}

TEST(TickErrors, AnIndexOutsideTheTableIsARunTimeError) {
    TestWindow window;
    window->Form_Activate();
    window->hl = 1; // entry 1 + l + 18 lies past the table's end: l moves to 1 first
    runtime::Program::dispatch(window->Timer1.onTimer);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("frames(20)"), std::string::npos);
    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_EQ(runtime::Program::exitStatus(), 1);
}

} // namespace
