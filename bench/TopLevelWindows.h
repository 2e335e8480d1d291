#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <set>

// Finding a program's window on an X server that has no window manager: its
// windows are the root's children.
namespace top_level_windows {

// Windows come and go while a program starts (Qt makes and drops helper
// windows); a request on one that has just gone is no failure for a
// benchmark. Install with XSetErrorHandler.
int ignoreErrors(Display*, XErrorEvent*);

std::set<Window> list(Display* display);

struct Viewable {
    Window window = 0;
    int width = 0;
    int height = 0;
};

// The first top-level window not in `except` that is mapped, viewable and at
// least 64 x 64 pixels (smaller ones are helpers, not a picture's window).
std::optional<Viewable> findViewable(Display* display, const std::set<Window>& except = {});

} // namespace top_level_windows
