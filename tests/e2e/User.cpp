/*
 * Carries out user actions by running xdotool and xwininfo as separate processes in the server's
 * client environment, or through one short Xlib connection for the close request. run is the
 * common path: when a command fails it throws with the command line and how the command ended, and
 * otherwise it returns the command's standard output. Only findWindows accepts a failing status,
 * because xdotool reports no match that way.
 */
#include "User.h"

#include "ChildProcess.h"

#include <X11/Xlib.h>

#include <sstream>
#include <stdexcept>

namespace e2e {

std::string User::run(std::vector<std::string> argv) const {
    // The tools find the test's server through environment_, which is the environment given to the
    // constructor.
    const CommandResult result = runCommand(argv, environment_);
    if (!result.succeeded())
        throw std::runtime_error("`" + commandLine(argv) + "` " + result.ending.describe());
    return result.output;
}

void User::press(const std::string& keyName) const {
    run({"xdotool", "key", keyName});
}

void User::movePointer(int x, int y) const {
    run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
}

void User::click() const {
    run({"xdotool", "click", "1"});
}

// Two clicks well inside the toolkit's double-click time (400 ms by default).
void User::doubleClick() const {
    run({"xdotool", "click", "--repeat", "2", "--delay", "60", "1"});
}

void User::closeWindow(unsigned long window) const {
    Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr)
        throw std::runtime_error("cannot connect to the X server at " + display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // Atoms are looked up by name on this connection and created if absent, because only_if_exists
    // is False.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // The timestamp is CurrentTime because there is no real event time to pass on.
    event.xclient.data.l[1] = CurrentTime;
    // Sent straight to the window with an empty event mask, which delivers the event to the client
    // that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing the display flushes the queued event to the server before the connection goes.
    XCloseDisplay(display);
}

std::vector<unsigned long> User::findWindows(const std::string& pattern) const {
    // xdotool search ends with status 1 when nothing matches: that is an
    // answer here, not a failure.
    const CommandResult result =
        runCommand({"xdotool", "search", "--onlyvisible", "--name", pattern}, environment_);
    std::vector<unsigned long> windows;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            windows.push_back(std::stoul(line));
    return windows;
}

std::string User::windowName(unsigned long window) const {
    std::string name = run({"xdotool", "getwindowname", std::to_string(window)});
    // Only the single newline that xdotool adds is removed.
    if (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

std::string User::windowInfo(unsigned long window) const {
    return run({"xwininfo", "-id", std::to_string(window)});
}

} // namespace e2e
