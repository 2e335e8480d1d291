#pragma once

#include <string>
#include <vector>

namespace e2e {

// The person at the keyboard and pointer: every action goes through the X
// server's input devices (xdotool, XTEST), exactly as real key presses and
// pointer moves do, never through the program's toolkit.
class User {
  public:
    // `display`: the server, ":N"; `environment`: what its clients run with.
    User(std::string display, std::vector<std::string> environment)
        : display_(std::move(display)), environment_(std::move(environment)) {}

    // Presses and releases the keys, given by their X key names ("period",
    // "minus", "Escape"), one after another, into the window with the focus.
    void press(const std::string& keyName) const;

    // Puts the pointer at screen position (x, y) in one movement.
    void movePointer(int x, int y) const;
    void click() const;
    void doubleClick() const;

    // Clicks the window's close button: sends the window what a window
    // manager sends then, WM_DELETE_WINDOW in a WM_PROTOCOLS client message.
    void closeWindow(unsigned long window) const;

    // The visible windows whose name matches `pattern`, as xdotool finds them.
    std::vector<unsigned long> findWindows(const std::string& pattern) const;
    // The window's name, exactly as the X server holds it.
    std::string windowName(unsigned long window) const;
    // xwininfo's description of the window.
    std::string windowInfo(unsigned long window) const;

  private:
    std::string run(std::vector<std::string> argv) const;

    std::string display_;
    std::vector<std::string> environment_;
};

} // namespace e2e
