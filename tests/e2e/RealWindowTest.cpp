#include "RealWindowTest.h"

#include "PictureMatcher.h"
#include "ReferencePictures.h"

namespace e2e {
namespace {

// Decoded once for all the tests of the run.
const std::vector<design::Pixels>& references() {
    static const std::vector<design::Pixels> pictures = referencePictures();
    return pictures;
}

} // namespace

void RealWindowTest::startProgram() {
    PictureMatcher matcher(references(), kClientWidth, kClientHeight);
    user_.movePointer(XServer::kScreenWidth - 1, XServer::kScreenHeight - 1);
    program_ = std::make_unique<ProgramUnderTest>(server_.clientEnvironment(), screen_);
    clientArea_ = screen_.geometryOf(program_->window());
    watcher_ = std::make_unique<PlaybackWatcher>(screen_, clientArea_, std::move(matcher));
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
        steps.push_back(stepBetween(from, change.shown.holder));
        from = change.shown.holder;
    }
    return steps;
}

} // namespace e2e
