#pragma once

#include "ChildProcess.h"
#include "Polling.h"
#include "Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The program, started on a given X server exactly as a user starts it: no
// arguments, nothing but DISPLAY to find the screen by.
class ProgramUnderTest {
  public:
    // `descriptors`: where its output goes, if not to the test's own.
    ProgramUnderTest(const std::vector<std::string>& environment, const Screen& screen,
                     ChildProcess::Descriptors descriptors = {});

    // Its one window, found by its title among the server's windows once it
    // has been mapped and has taken the keyboard focus. The search looks every
    // few milliseconds: the first picture comes half a second after start, and
    // the tests must not miss it.
    unsigned long window() const { return window_; }

    // The program's ending, if it ends within `timeout`.
    std::optional<Ending> waitForEnd(milliseconds timeout) { return process_.waitFor(timeout); }
    // Asks it to end (SIGTERM) and returns how it ended.
    Ending stop() { return process_.stop(); }

  private:
    ChildProcess process_;
    unsigned long window_ = 0;
};

} // namespace e2e
