#include "RealWindowTest.h"

namespace e2e {
namespace {

// Over the picture area the cycle runs at its fastest, a picture per screen
// refresh; at the stored pace this many changes would take over 5 s.
constexpr std::size_t kFastChanges = 12;
constexpr milliseconds kFastTimeout{2500};

// In hand-drive the ticks still come at the fastest pace, so a cycle that
// shows the same picture this long has stood still through dozens of them.
constexpr milliseconds kStillFor{800};
constexpr milliseconds kSettleTimeout{15000};

using PointerTest = RealWindowTest;

TEST_F(PointerTest, PointerOverThePictureSpeedsTheCycleUp) {
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);
    user().movePointer(screenX(clientArea().width / 2), screenY(clientArea().height / 2));
    const std::vector<Change> changes =
        watcher().watchChanges(first.shown, kFastChanges, kFastTimeout);
    EXPECT_EQ(changes.size(), kFastChanges)
        << "only " << changes.size() << " changes in " << kFastTimeout.count() << " ms";
}

TEST_F(PointerTest, ClickSwitchesToHandDriveWherePointerMovesStepTheCycle) {
    startProgram();
    const Change first = watcher().waitForPicture(kFirstPictureTimeout);
    const int x = clientArea().width / 2, y = clientArea().height / 2;
    user().movePointer(screenX(x), screenY(y));
    user().click();

    // The run goes on in hand-drive until the first move, whose step stops it.
    user().movePointer(screenX(x + 20), screenY(y + 20));
    Shown at = watcher().waitUntilSteady(first.shown, kStillFor, kSettleTimeout).shown;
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
            watcher().waitUntilSteady(at, kStillFor, kSettleTimeout);
        ASSERT_EQ(stepsOf(at.holder, settled.changes), std::vector<int>{move.step});
        at = settled.shown;
    }

    // Switching hand-drive off puts back the run that was on when it began.
    user().click();
    const std::vector<Change> changes = watcher().watchChanges(at, kFastChanges, kFastTimeout);
    EXPECT_EQ(changes.size(), kFastChanges)
        << "only " << changes.size() << " changes in " << kFastTimeout.count() << " ms";
}

} // namespace
} // namespace e2e
