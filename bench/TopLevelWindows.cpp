#include "TopLevelWindows.h"

namespace top_level_windows {

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::set<Window> list(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::set<Window> windows;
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
