#include "RealWindowTest.h"

#include <algorithm>
#include <chrono>
#include <sstream>

namespace e2e {
namespace {

using std::chrono::duration_cast;

// At the stored 500 ms a picture, six changes take 3 s; the bounds allow for
// a timer that fires late on a busy machine and for the time between looks.
constexpr milliseconds kSixChangesAtLeast{2000};
constexpr milliseconds kSixChangesAtMost{6000};

// Stopped means unchanged through more than three ticks of 500 ms.
constexpr milliseconds kStoppedFor{1600};
constexpr milliseconds kSettleTimeout{15000};

std::string listed(const std::vector<int>& values) {
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < values.size(); ++i)
        text << (i > 0 ? " " : "") << values[i];
    text << ']';
    return text.str();
}

// Names a case of a table after its key.
template <typename Row> std::string nameOfKey(const testing::TestParamInfo<Row>& row) {
    return row.param.key;
}

using PlaybackTest = RealWindowTest;

TEST_F(PlaybackTest, FirstTickShowsHolder17ThenTheCyclePlaysForwardAtHalfASecond) {
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);
    ASSERT_EQ(first.shown.holder, 17) << first.shown.details;

    const std::vector<Change> changes = watcher().watchChanges(first.shown, 6, kChangeTimeout * 2);
    ASSERT_EQ(holdersOf(changes), (std::vector<int>{16, 15, 14, 13, 12, 11}));
    const auto sixChanges = duration_cast<milliseconds>(changes.back().at - first.at);
    EXPECT_GE(sixChanges, kSixChangesAtLeast);
    EXPECT_LE(sixChanges, kSixChangesAtMost);
}

TEST_F(PlaybackTest, PeriodStopsTheRunThenStepKeysMoveOnePictureEach) {
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);

    // During the run the activation started, "." moves one picture forward
    // and stops; a tick that slips in before the key is taken moves one more.
    user().press("period");
    const PlaybackWatcher::Settled stopped =
        watcher().waitUntilSteady(first.shown, kStoppedFor, kSettleTimeout);
    const std::vector<int> steps = stepsOf(first.shown.holder, stopped.changes);
    ASSERT_FALSE(steps.empty()) << "\".\" moved nothing";
    EXPECT_LE(steps.size(), 2u) << listed(steps);
    EXPECT_TRUE(std::ranges::all_of(steps, [](int step) { return step == 1; })) << listed(steps);

    struct Press {
        const char* key;
        int step;
    };
    // Keypad keys act as the main ones.
    const Press presses[] = {{"period", +1}, {"slash", -1}, {"asterisk", +1}, {"KP_Divide", -1}};
    Shown at = stopped.shown;
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string("key ") + press.key + " from holder " + std::to_string(at.holder));
        user().press(press.key);
        const PlaybackWatcher::Settled settled =
            watcher().waitUntilSteady(at, kStoppedFor, kSettleTimeout);
        ASSERT_EQ(stepsOf(at.holder, settled.changes), std::vector<int>{press.step});
        at = settled.shown;
    }
}

// A key that starts a run, and the run it starts: the first tick moves two
// pictures, every later one one, in the run's direction.
struct RunStart {
    const char* key;
    int firstStep;
    int step;
};

class RunStartTest : public RealWindowTest, public testing::WithParamInterface<RunStart> {};

TEST_P(RunStartTest, FirstTickMovesTwoPicturesThenOneEach) {
    const RunStart& run = GetParam();
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);
    user().press(run.key);

    const std::vector<Change> changes = watcher().watchChanges(first.shown, 5, kChangeTimeout * 2);
    const std::vector<int> steps = stepsOf(first.shown.holder, changes);
    ASSERT_EQ(steps.size(), 5u) << listed(steps);
    // Ticks of the forward run may come before the key is taken; the run
    // start shows as the first step of two.
    const auto start = std::ranges::find(steps, run.firstStep);
    ASSERT_NE(start, steps.end()) << listed(steps);
    EXPECT_LE(start - steps.begin(), 1) << listed(steps);
    EXPECT_TRUE(std::all_of(steps.begin(), start, [](int step) { return step == 1; }))
        << listed(steps);
    EXPECT_TRUE(std::all_of(start + 1, steps.end(), [&](int step) { return step == run.step; }))
        << listed(steps);
    EXPECT_GE(steps.end() - start, 4) << listed(steps);
}

INSTANTIATE_TEST_SUITE_P(Keys, RunStartTest,
                         testing::Values(RunStart{"minus", -2, -1}, RunStart{"comma", +2, +1},
                                         RunStart{"KP_Subtract", -2, -1}),
                         nameOfKey<RunStart>);

// A key that ends the blank, and what it does from the picture that was
// shown before the blank.
struct Resume {
    const char* key;
    int firstStep;
    bool running;
};

class BlankTest : public RealWindowTest, public testing::WithParamInterface<Resume> {};

TEST_P(BlankTest, ExclamationMarkBlanksUntilAnotherCommand) {
    const Resume& resume = GetParam();
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);
    user().press("exclam");

    // The blank holds through several ticks.
    const PlaybackWatcher::Settled blank =
        watcher().waitUntilSteady(first.shown, kStoppedFor, kSettleTimeout);
    ASSERT_TRUE(blank.shown.isBlank()) << blank.shown.describe();
    // A tick may have moved the run on before the key was taken.
    ASSERT_LE(blank.changes.size(), 2u);
    const int before =
        blank.changes.size() == 2 ? blank.changes[0].shown.holder : first.shown.holder;
    if (blank.changes.size() == 2) {
        EXPECT_EQ(stepBetween(first.shown.holder, before), 1);
    }

    user().press(resume.key);
    const Change back = watcher().waitForPicture(kChangeTimeout);
    EXPECT_EQ(stepBetween(before, back.shown.holder), resume.firstStep)
        << "from holder " << before << " to " << back.shown.holder;
    if (resume.running) {
        const std::vector<Change> changes = watcher().watchChanges(back.shown, 2, kChangeTimeout);
        EXPECT_EQ(stepsOf(back.shown.holder, changes), (std::vector<int>{1, 1}));
    } else {
        const PlaybackWatcher::Settled stopped =
            watcher().waitUntilSteady(back.shown, kStoppedFor, kSettleTimeout);
        EXPECT_TRUE(stopped.changes.empty()) << stopped.shown.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, BlankTest,
                         testing::Values(Resume{"comma", +2, true}, Resume{"slash", -1, false}),
                         nameOfKey<Resume>);

} // namespace
} // namespace e2e
