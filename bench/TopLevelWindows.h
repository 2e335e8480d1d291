#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <set>

// Finding a program's window on an X server that has no window manager: its
// windows are the root's children.
namespace top_level_windows {

// Connects to the X server of DISPLAY for watching windows; on failure says
// so on stderr, naming `who`, and gives null. The connection is not passed on
// to the programs the benchmark starts, and requests on windows that have
// just gone are no failure: windows come and go while a program starts (Qt
// makes and drops helper windows).
Display* openDisplay(const char* who);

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
