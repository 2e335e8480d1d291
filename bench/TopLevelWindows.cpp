/*
 * Wraps the Xlib calls for finding a newly shown top-level window: openDisplay sets up the
 * connection, list snapshots the root's children, and findViewable looks for a large mapped one
 * outside a snapshot.
 */
#include "TopLevelWindows.h"

#include <fcntl.h>

#include <cstdio>

namespace top_level_windows {

namespace {

// Returning 0 makes Xlib carry on after an error such as BadWindow instead of exiting.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

Display* openDisplay(const char* who) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", who);
        return nullptr;
    }
    // FD_CLOEXEC closes the connection's socket in spawned programs.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(ignoreErrors);
    return display;
}

std::set<Window> list(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::set<Window> windows;
    // If XQueryTree fails the set stays empty and there is no list to free.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        windows.insert(children, children + count);
        XFree(children);
    }
    return windows;
}

std::optional<Viewable> findViewable(Display* display, const std::set<Window>& except) {
    for (const Window window : list(display)) {
        if (except.contains(window))
            continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable && attributes.width >= 64 && attributes.height >= 64)
            return Viewable{window, attributes.width, attributes.height};
    }
    return std::nullopt;
}

} // namespace top_level_windows
