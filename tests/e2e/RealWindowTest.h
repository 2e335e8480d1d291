#pragma once

#include "CyclePosition.h"
#include "PlaybackWatcher.h"
#include "ProgramUnderTest.h"
#include "Screen.h"
#include "User.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// What the area shows, and how many of its pixels differ from that picture.
struct Exactness {
    Shown shown;
    long differingPixels = 0;
};

// A test with a screen of its own: a fresh X server, the program started on
// it, a user at its keyboard and pointer, and a watcher of its window.
class RealWindowTest : public testing::Test {
  protected:
    // The first tick comes 500 ms after the window is up, and at the stored
    // pace each picture lasts 500 ms; these bound the waits for them with
    // room for a machine that is busy with other work.
    static constexpr milliseconds kFirstPictureTimeout{10000};
    static constexpr milliseconds kChangeTimeout{8000};

    // The client area the pictures are compared in.
    static constexpr int kClientWidth = 799;
    static constexpr int kClientHeight = 602;

    // Starts the program with the pointer in the screen's corner, away from
    // the window: a pointer over the window would speed the cycle up.
    // Everything the watching needs is made ready first, so that it begins
    // the moment the window is found.
    void startProgram();

    // The screen position of a point given in the window's client area.
    int screenX(int clientX) const { return clientArea_.x + clientX; }
    int screenY(int clientY) const { return clientArea_.y + clientY; }

    const User& user() const { return user_; }
    const Screen& screen() const { return screen_; }
    ProgramUnderTest& program() { return *program_; }
    const PlaybackWatcher& watcher() const { return *watcher_; }
    const WindowGeometry& clientArea() const { return clientArea_; }

    // Which picture the area shows now, and how many pixels of that picture's
    // part of the client area differ from it in any channel. A screenshot
    // caught while the area is being repainted is looked at again.
    Exactness exactnessNow() const;

    // The holders along `changes`, for messages and comparisons.
    static std::vector<int> holdersOf(const std::vector<Change>& changes);
    // The steps between the shown holders, starting from `from`.
    static std::vector<int> stepsOf(int from, const std::vector<Change>& changes);

  private:
    XServer server_;
    User user_{server_.display(), server_.clientEnvironment()};
    Screen screen_{server_.display()};
    std::unique_ptr<ProgramUnderTest> program_;
    WindowGeometry clientArea_;
    std::unique_ptr<PlaybackWatcher> watcher_;
};

} // namespace e2e
