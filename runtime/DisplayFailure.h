#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// What the toolkit reported of the display platforms it tried ("xcb" for
// X11, "wayland") while it started, each named once.
struct PlatformsTried {
    std::vector<std::string> unopened;     // found, but could open no display
    std::vector<std::string> notInstalled; // asked for, but not installed

    // Takes in one of the toolkit's reports on loading a platform, such as
    // `Could not load the Qt platform plugin "xcb" in "" even though it was
    // found.`; other reports change nothing.
    void note(std::string_view report);
};

// The line the program writes when the toolkit could open no display: which
// display it could not open, for each platform it tried, such as
// `brovask_valve: cannot open display ":77"`, and which platform asked for is
// not installed. Where the toolkit reported nothing, the platforms asked for
// in `requested` (QT_QPA_PLATFORM, names separated by ';') count as tried,
// or else X11, the toolkit's own choice on Linux. `display` and
// `waylandDisplay` are DISPLAY and WAYLAND_DISPLAY, empty when not set.
std::string cannotOpenDisplay(const PlatformsTried& tried, std::string_view requested,
                              std::string_view display, std::string_view waylandDisplay);

} // namespace runtime
