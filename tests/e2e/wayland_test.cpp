// The program on a Wayland desktop that never focuses its window: the
// picture area must still fill and the cycle play.
#include "ChildProcess.h"
#include "CyclePosition.h"
#include "Listed.h"
#include "PictureLocator.h"
#include "PictureMatcher.h"
#include "Polling.h"
#include "ReferencePictures.h"
#include "WestonServer.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

namespace e2e {
namespace {

constexpr int kClientWidth = 799;
constexpr int kClientHeight = 602;

// Start-up, the first tick 500 ms after it, and a compositor and its
// screenshooter sharing a busy machine: generous bounds, each only waited
// out in full when the program fails.
constexpr milliseconds kFirstPictureTimeout{60000};
constexpr milliseconds kChangesTimeout{30000};
// Screenshots here take tens of milliseconds, so a change of the stored
// 500 ms pace is seen as a step of one, sometimes two when the machine is
// slow; never as a step back.
constexpr std::size_t kChanges = 3;
constexpr int kLargestStep = 3;

TEST(WaylandDesktop, CyclePlaysInAWindowThatIsNeverFocusedAndSigtermEndsIt) {
    const std::vector<design::Pixels> references = referencePictures();
    const PictureMatcher matcher(references, kClientWidth, kClientHeight);
    const PictureLocator locator(references, kClientWidth, kClientHeight);
    WestonServer desktop;
    ChildProcess program({BROVASK_PROGRAM}, desktop.clientEnvironment());

    // The compositor places the window where it likes.
    std::optional<WindowGeometry> area;
    Screenshot shot;
    pollUntil(
        [&] {
            if (program.poll())
                return true;
            shot = desktop.grab();
            area = locator.find(shot, matcher);
            return area.has_value();
        },
        kFirstPictureTimeout);
    if (const std::optional<Ending> ending = program.poll())
        FAIL() << "the program " << ending->describe();
    if (!area) {
        shot.save("e2e-wayland-" + std::to_string(getpid()) + ".ppm");
        FAIL() << "no picture of the cycle on screen within " << kFirstPictureTimeout.count()
               << " ms; the last screenshot is in e2e-wayland-" << getpid() << ".ppm";
    }

    std::vector<int> holders{
        matcher.identify(shot.part(area->x, area->y, area->width, area->height)).holder};
    pollUntil(
        [&] {
            const Shown shown =
                matcher.identify(desktop.grab().part(area->x, area->y, area->width, area->height));
            if (shown.isPicture() && shown.holder != holders.back())
                holders.push_back(shown.holder);
            return holders.size() > kChanges;
        },
        kChangesTimeout);
    ASSERT_GT(holders.size(), kChanges) << "the picture changed too seldom: " << listed(holders);
    for (std::size_t i = 1; i < holders.size(); ++i) {
        const int step = stepBetween(holders[i - 1], holders[i]);
        EXPECT_TRUE(step >= 1 && step <= kLargestStep) << listed(holders);
    }

    // SIGTERM ends it, without the SIGKILL that stop() falls back on.
    const Ending ending = program.stop(milliseconds(10000));
    EXPECT_TRUE(ending.exited || ending.status == SIGTERM) << ending.describe();
}

} // namespace
} // namespace e2e
