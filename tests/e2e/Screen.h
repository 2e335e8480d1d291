#pragma once

#include "Screenshot.h"

#include <string>
#include <vector>

struct _XDisplay;

namespace e2e {

// A window's place on the screen, in screen pixels.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The test's own view of the X server: which windows it shows, which has the
// keyboard focus, and what the screen shows, pixel by pixel. Asked in-process
// through one connection, so a look costs milliseconds even on a busy machine.
class Screen {
  public:
    explicit Screen(const std::string& display);
    ~Screen();

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The screen's pixels in `area`, read from the root window: what a user
    // sees there, whichever window draws it.
    Screenshot grab(const WindowGeometry& area) const;

    // Where the window lies on the screen and how big its client area is.
    WindowGeometry geometryOf(unsigned long window) const;

    // The mapped top-level windows whose name contains `title`.
    std::vector<unsigned long> findWindows(const std::string& title) const;

    // The window with the keyboard focus.
    unsigned long focusedWindow() const;

  private:
    _XDisplay* display_ = nullptr;
};

} // namespace e2e
