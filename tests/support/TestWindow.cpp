/*
 * Gives each test a window built from the small valve record, with run-time errors captured, and
 * tells which holder's picture a given picture is by checking shared picture data rather than
 * comparing pixels.
 */
#include "support/TestWindow.h"

#include "runtime/FormLoader.h"
#include "support/DesignFixture.h"

namespace testing_support {

runtime::FormDesign smallDesign() {
    return runtime::loadFormDesign(design_fixture::smallValveRecord(), Brovask_Valve::kHolderCount);
}

// The program is reset and the error reporter installed before the window is constructed, so
// errors raised while the window is being built also land in errors.
TestWindow::TestWindow() {
    runtime::Program::resetForTesting();
    runtime::Program::setErrorReporter(
        [this](const std::string& message) { errors.push_back(message); });
    window = std::make_unique<Brovask_Valve>(smallDesign());
}

// The window goes first, while the reporter can still record its errors. The reporter is then
// replaced, because its lambda captures this, which is about to be destroyed.
TestWindow::~TestWindow() {
    window.reset();
    runtime::Program::setErrorReporter([](const std::string&) {});
    runtime::Program::resetForTesting();
}

int holderOf(const Brovask_Valve& window, const runtime::Picture& picture) {
    if (picture.isEmpty())
        return -1;
    for (std::int16_t index = 0; index <= 18; ++index)
        if (window.Image1(index).picture().sharesWith(picture))
            return index;
    return -2;
}

int shownHolder(const Brovask_Valve& window) {
    return holderOf(window, window.Picture1.picture());
}

} // namespace testing_support
