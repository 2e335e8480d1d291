#include "RealWindowTest.h"

#include <chrono>

namespace e2e {
namespace {

// Over the picture area the cycle runs at its fastest, a picture per screen
// refresh: these changes come within about 0.2 s. At the stored pace they
// could not come within 4.5 s: the first one seen was still on screen when the
// next tick came, and the last came at least ten ticks after that one, ten
// periods of 500 ms less at most one period by which that tick may have been
// late. A busy machine slows the fast pace too, but it would have to slow it
// more than twentyfold to make it look like the stored one.
constexpr std::size_t kFastChanges = 12;
constexpr milliseconds kStoredPaceSpan{4500};
constexpr milliseconds kFastChangesTimeout{60000};

// In hand-drive the ticks still come at the fastest pace, so a cycle that
// shows the same picture this long has stood still through dozens of them.
constexpr milliseconds kStillFor{800};
constexpr milliseconds kRunStoppedFor{2000};
constexpr milliseconds kSettleTimeout{30000};

class PointerTest : public RealWindowTest {
  protected:
    // Watches the cycle run on from `from` and checks that it runs faster
    // than the stored pace could.
    void expectTheFastestPace(const Shown& from) {
        const std::vector<Change> changes =
            watcher().watchChanges(from, kFastChanges, kFastChangesTimeout);
        ASSERT_EQ(changes.size(), kFastChanges)
            << "only " << changes.size() << " changes in " << kFastChangesTimeout.count() << " ms";
        const auto span =
            std::chrono::duration_cast<milliseconds>(changes.back().at - changes.front().at);
        EXPECT_LT(span, kStoredPaceSpan) << kFastChanges << " changes took " << span.count()
                                         << " ms, from the first to the last";
    }
};

TEST_F(PointerTest, PointerOverThePictureSpeedsTheCycleUp) {
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);
    user().movePointer(screenX(clientArea().width / 2), screenY(clientArea().height / 2));
    expectTheFastestPace(first.shown);
}

TEST_F(PointerTest, ClickSwitchesToHandDriveWherePointerMovesStepTheCycle) {
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);
    const int x = clientArea().width / 2, y = clientArea().height / 2;
    user().movePointer(screenX(x), screenY(y));
    user().click();

    // The run goes on in hand-drive until the first move, whose step stops it.
    // At the fastest pace the watcher cannot see that step among the run's, so
    // the stop is known only by the cycle standing still, longer than a busy
    // machine is likely to hold the program back.
    user().movePointer(screenX(x + 20), screenY(y + 20));
    Shown at = watcher().waitUntilSteady(first.shown, kRunStoppedFor, kSettleTimeout).shown;
    ASSERT_TRUE(at.isPicture()) << at.describe();

    struct Move {
        int dx, dy; // from the last position, in pixels
        int step;
    };
    // Toward the bottom-right one forward, toward the top-left one back.
    const Move moves[] = {
        {+20, +20, +1}, {+30, 0, +1}, {-20, -20, -1}, {0, -30, -1}, {-20, -20, -1}};
    int px = x + 20, py = y + 20;
    for (const Move& move : moves) {
        px += move.dx;
        py += move.dy;
        SCOPED_TRACE("pointer to " + std::to_string(px) + ", " + std::to_string(py) +
                     " from holder " + std::to_string(at.holder));
        user().movePointer(screenX(px), screenY(py));
        const PlaybackWatcher::Settled settled =
            watcher().waitUntilSteady(at, kStillFor, kSettleTimeout, PlaybackWatcher::anyChange);
        ASSERT_EQ(stepsOf(at.holder, settled.changes), std::vector<int>{move.step});
        at = settled.shown;
    }

    // Switching hand-drive off puts back the run that was on when it began.
    user().click();
    expectTheFastestPace(at);
}

} // namespace
} // namespace e2e
