/*
 * Starts the test's program on its X server and measures what its window shows against the
 * reference pictures. startProgram builds the picture matcher before the program starts, reads the
 * client area once the window is found, and only then makes the watcher. exactnessNow grabs that
 * area and lets the watcher name the picture. It then counts the pixels that differ from the
 * reference, looking up to three times. The reference pictures are decoded once per process and
 * shared by every test.
 */
#include "RealWindowTest.h"

#include "PictureMatcher.h"
#include "ReferencePictures.h"

#include <algorithm>
#include <thread>

namespace e2e {
namespace {

// Decoded once for all the tests of the run.
const std::vector<design::Pixels>& references() {
    // A function-local static: decoded on the first call, then shared by every later call in the
    // process.
    static const std::vector<design::Pixels> pictures = referencePictures();
    return pictures;
}

} // namespace

void RealWindowTest::startProgram() {
    PictureMatcher matcher(references(), kClientWidth, kClientHeight);
    // The bottom-right pixel of the screen, (1279, 1023) at the default 1280x1024 size.
    user_.movePointer(XServer::kScreenWidth - 1, XServer::kScreenHeight - 1);
    program_ = std::make_unique<ProgramUnderTest>(server_.clientEnvironment(), screen_);
    // Read once: every later grab uses this fixed rectangle.
    clientArea_ = screen_.geometryOf(program_->window());
    watcher_ = std::make_unique<PlaybackWatcher>(screen_, clientArea_, std::move(matcher));
}

Exactness RealWindowTest::exactnessNow() const {
    Exactness exactness;
    // A repaint in progress passes in milliseconds; a wrong pixel stays.
    for (int look = 0; look < 3; ++look) {
        // The first look is immediate and only retries wait 30 ms, so three looks span about 60 ms
        // plus the grabs.
        if (look > 0)
            std::this_thread::sleep_for(milliseconds(30));
        const Screenshot shot = screen_.grab(clientArea_);
        exactness.shown = watcher_->identify(shot);
        // A look that shows no picture is taken again; if all three are like this, the result
        // names what was seen, with differingPixels still 0.
        if (!exactness.shown.isPicture())
            continue;
        const design::Pixels& reference =
            references()[static_cast<std::size_t>(exactness.shown.holder)];
        // Reset for each look, so counts from an earlier look do not add up.
        exactness.differingPixels = 0;
        // Only the overlap of reference and shot is compared; pixels outside the smaller of the
        // two are not counted.
        for (int y = 0; y < std::min(reference.height, shot.height); ++y)
            for (int x = 0; x < std::min(reference.width, shot.width); ++x)
                if (!std::equal(shot.pixel(x, y), shot.pixel(x, y) + 3, reference.row(y) + 3 * x))
                    ++exactness.differingPixels;
        // An exact look ends the search; a nonzero count is looked at again, to tell a passing
        // repaint from a pixel that stays wrong.
        if (exactness.differingPixels == 0)
            break;
    }
    return exactness;
}

std::vector<int> RealWindowTest::holdersOf(const std::vector<Change>& changes) {
    std::vector<int> holders;
    for (const Change& change : changes)
        holders.push_back(change.shown.holder);
    return holders;
}

std::vector<int> RealWindowTest::stepsOf(int from, const std::vector<Change>& changes) {
    std::vector<int> steps;
    for (const Change& change : changes) {
        // Each step is measured from the holder shown before it: from 3, with changes showing 4
        // and then 6, this gives stepBetween(3, 4), then stepBetween(4, 6).
        steps.push_back(stepBetween(from, change.shown.holder));
        from = change.shown.holder;
    }
    return steps;
}

} // namespace e2e
