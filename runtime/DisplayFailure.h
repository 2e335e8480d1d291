#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The line the program writes when the toolkit could open no display:
// which display it could not open, for each platform it tried ("xcb" for
// X11, "wayland"), such as `brovask_valve: cannot open display ":77"`.
// `platforms` are those the toolkit reported it tried; where it reported
// none, those asked for in `requested` (QT_QPA_PLATFORM, names separated by
// ';'), or else X11, the toolkit's own choice on Linux. `display` and
// `waylandDisplay` are DISPLAY and WAYLAND_DISPLAY, empty when not set.
std::string cannotOpenDisplay(const std::vector<std::string>& platforms, std::string_view requested,
                              std::string_view display, std::string_view waylandDisplay);

// The platform a report of the toolkit's platform loading names: the first
// name in double quotes, as in `Could not load the Qt platform plugin "xcb"
// in "" even though it was found.`
std::optional<std::string> platformNamedIn(std::string_view report);

} // namespace runtime
