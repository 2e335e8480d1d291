/*
 * Builds the line the program writes when no display could be opened. PlatformsTried::note takes a
 * platform name out of each toolkit load report and files it once in one of two lists.
 * cannotOpenDisplay names the display each unopened platform needed, joined by " or ", then adds a
 * clause for each platform that is not installed. When no reports arrived, it falls back to the
 * names in QT_QPA_PLATFORM's text, and then to "xcb".
 */
#include "runtime/DisplayFailure.h"

#include <algorithm>

namespace runtime {
namespace {

std::string quoted(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}

std::string whatCouldNotOpen(std::string_view platform, std::string_view display,
                             std::string_view waylandDisplay) {
    std::string what;
    // The platform is matched by prefix, so any name that begins with "xcb" takes this branch.
    if (platform.starts_with("xcb")) {
        if (display.empty())
            return "display: DISPLAY is not set";
        what = "display ";
        what += quoted(display);
    } else if (platform.starts_with("wayland")) {
        // With no WAYLAND_DISPLAY, Wayland clients look for "wayland-0".
        what = "Wayland display ";
        what += quoted(waylandDisplay.empty() ? "wayland-0" : waylandDisplay);
    } else {
        what = "a display with the platform ";
        what += quoted(platform);
    }
    return what;
}

std::vector<std::string> platformsAskedFor(std::string_view requested) {
    std::vector<std::string> platforms;
    while (!requested.empty()) {
        // For "wayland;xcb:opt=1;;", the entries are "wayland", "xcb:opt=1" and "". Cutting at the
        // colon and dropping empty entries yields {"wayland", "xcb"}.
        const std::size_t end = requested.find(';');
        std::string_view entry = requested.substr(0, end);
        // Options follow the name after a colon ("xcb:option=value").
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty())
            platforms.emplace_back(entry);
        requested = end == std::string_view::npos ? std::string_view() : requested.substr(end + 1);
    }
    return platforms;
}

// The first name in double quotes in `report`, if any.
std::string quotedNameIn(std::string_view report) {
    // A report without a pair of quotes yields an empty name, which addOnce then drops.
    const std::size_t open = report.find('"');
    if (open == std::string_view::npos)
        return {};
    const std::size_t close = report.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(report.substr(open + 1, close - open - 1));
}

void addOnce(std::vector<std::string>& names, std::string name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}

} // namespace

void PlatformsTried::note(std::string_view report) {
    if (report.starts_with("Could not load the Qt platform plugin"))
        addOnce(unopened, quotedNameIn(report));
    else if (report.starts_with("Could not find the Qt platform plugin"))
        addOnce(notInstalled, quotedNameIn(report));
}

std::string cannotOpenDisplay(const PlatformsTried& tried, std::string_view requested,
                              std::string_view display, std::string_view waylandDisplay) {
    std::vector<std::string> unopened = tried.unopened;
    // The fallbacks apply only when the toolkit reported nothing at all, whether unopened or not
    // installed.
    if (unopened.empty() && tried.notInstalled.empty())
        unopened = platformsAskedFor(requested);
    if (unopened.empty() && tried.notInstalled.empty())
        unopened = {"xcb"};
    std::string line = "brovask_valve: cannot open ";
    // This is reached only when every report was of a missing platform, giving for example "cannot
    // open a display; the platform "xcb" is not installed".
    if (unopened.empty())
        line += "a display";
    for (std::size_t i = 0; i < unopened.size(); ++i) {
        if (i > 0)
            line += " or ";
        // With nothing reported, nothing requested and DISPLAY ":77", the line becomes
        // brovask_valve: cannot open display ":77".
        line += whatCouldNotOpen(unopened[i], display, waylandDisplay);
    }
    for (const std::string& platform : tried.notInstalled) {
        line += "; the platform ";
        line += quoted(platform);
        line += " is not installed";
    }
    return line;
}

} // namespace runtime
