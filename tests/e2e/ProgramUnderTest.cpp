#include "ProgramUnderTest.h"

#include <stdexcept>

namespace e2e {
namespace {

// Start-up decodes all the pictures; on a busy machine that and the toolkit's
// own start can take several seconds.
constexpr milliseconds kWindowTimeout(30000);

} // namespace

ProgramUnderTest::ProgramUnderTest(const std::vector<std::string>& environment,
                                   const Screen& screen, ChildProcess::Descriptors descriptors)
    : process_({BROVASK_PROGRAM}, environment, descriptors) {
    std::string state = "no window with the title was found";
    const bool ready = pollUntil(
        [&] {
            if (process_.poll())
                return true;
            const std::vector<unsigned long> windows =
                screen.findWindows("Zavrelimunqostardifelbrok");
            if (windows.size() != 1) {
                if (windows.size() > 1)
                    state = std::to_string(windows.size()) + " windows have the title";
                return false;
            }
            window_ = windows.front();
            // The program makes its window active by itself; until it has,
            // key presses would go nowhere.
            if (screen.focusedWindow() != window_) {
                state = "the window has not taken the keyboard focus";
                return false;
            }
            return true;
        },
        kWindowTimeout, milliseconds(5));
    if (const std::optional<Ending> ending = process_.poll())
        throw std::runtime_error("the program " + ending->describe() +
                                 " before its window was ready");
    if (!ready)
        throw std::runtime_error("the program's window was not ready within " +
                                 std::to_string(kWindowTimeout.count()) + " ms: " + state);
}

} // namespace e2e
