#include "Listed.h"
#include "RealWindowTest.h"

#include <algorithm>
#include <chrono>
#include <sstream>

namespace e2e {
namespace {

using std::chrono::duration_cast;

// At the stored 500 ms a picture, six changes take 3 s. A tick that fires late
// and a look that comes late can take at most one picture's time off that, and
// a busy machine only adds to it; fewer than this means a faster pace.
constexpr milliseconds kSixChangesAtLeast{2000};

// Stopped means unchanged through more than three ticks of 500 ms.
constexpr milliseconds kStoppedFor{1600};
// Bounds on waits for what is sure to come, generous for a busy machine: a
// wait ends as soon as what it waits for is seen.
constexpr milliseconds kSettleTimeout{30000};

// An `arrived` for the blank.
bool blank(const PlaybackWatcher::Settled& settled) {
    return settled.shown.isBlank();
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

    const std::vector<Change> changes = watcher().watchChanges(first.shown, 6, kChangeTimeout * 6);
    ASSERT_EQ(holdersOf(changes), (std::vector<int>{16, 15, 14, 13, 12, 11}));
    const auto sixChanges = duration_cast<milliseconds>(changes.back().at - first.at);
    EXPECT_GE(sixChanges, kSixChangesAtLeast);
}

TEST_F(PlaybackTest, PeriodStopsTheRunThenStepKeysMoveOnePictureEach) {
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);

    // During the run the activation started, "." moves one picture forward
    // and stops. Ticks of the run that slip in before the key is taken, as
    // many as a busy machine lets through, each move one forward as well. The
    // wait takes no standing still for the stop before a first move.
    user().press("period");
    const PlaybackWatcher::Settled stopped = watcher().waitUntilSteady(
        first.shown, kStoppedFor, kSettleTimeout, PlaybackWatcher::anyChange);
    const std::vector<int> steps = stepsOf(first.shown.holder, stopped.changes);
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
            watcher().waitUntilSteady(at, kStoppedFor, kSettleTimeout, PlaybackWatcher::anyChange);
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

    // Ticks of the forward run may come before the key is taken, as many as a
    // busy machine lets through, each one picture forward; the run start is
    // the first step of another size. Watched until three steps follow it.
    const auto startOf = [](const std::vector<int>& steps) {
        return std::ranges::find_if(steps, [](int step) { return step != 1; });
    };
    const std::vector<Change> changes = watcher().watchChanges(
        first.shown,
        [&](const std::vector<Change>& seen) {
            const std::vector<int> steps = stepsOf(first.shown.holder, seen);
            return steps.end() - startOf(steps) >= 4;
        },
        kSettleTimeout);
    const std::vector<int> steps = stepsOf(first.shown.holder, changes);
    const auto start = startOf(steps);
    ASSERT_GE(steps.end() - start, 4) << listed(steps);
    EXPECT_EQ(*start, run.firstStep) << listed(steps);
    EXPECT_TRUE(std::all_of(start + 1, steps.end(), [&](int step) { return step == run.step; }))
        << listed(steps);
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

    // The blank comes and holds through several ticks; the wait fails if it
    // never does.
    const PlaybackWatcher::Settled blanked =
        watcher().waitUntilSteady(first.shown, kStoppedFor, kSettleTimeout, blank);
    // Ticks may have moved the run on before the key was taken, each one
    // picture forward.
    std::vector<Change> moves = blanked.changes;
    moves.pop_back();
    const std::vector<int> steps = stepsOf(first.shown.holder, moves);
    EXPECT_TRUE(std::ranges::all_of(steps, [](int step) { return step == 1; })) << listed(steps);
    const int before = moves.empty() ? first.shown.holder : moves.back().shown.holder;

    user().press(resume.key);
    const Change back = watcher().waitForPicture(kChangeTimeout);
    EXPECT_EQ(stepBetween(before, back.shown.holder), resume.firstStep)
        << "from holder " << before << " to " << back.shown.holder;
    if (resume.running) {
        const std::vector<Change> changes =
            watcher().watchChanges(back.shown, 2, kChangeTimeout * 2);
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
