#pragma once

#include "PictureMatcher.h"
#include "Polling.h"
#include "Screen.h"

#include <functional>
#include <optional>
#include <vector>

namespace e2e {

// A change of the picture area seen on the screen, and when it was first seen.
struct Change {
    Shown shown;
    Clock::time_point at;
};

// Watches the window's client area on the screen and tells what it shows and
// how that changes over time. It only looks, as often as it can: each look
// is a screenshot and a comparison, a few milliseconds.
class PlaybackWatcher {
  public:
    PlaybackWatcher(const Screen& screen, WindowGeometry clientArea, PictureMatcher matcher);

    // What the area shows now. A screenshot caught between two pictures or in
    // mid-redraw is looked at again; an area that shows nothing known for
    // longer throws, naming the nearest candidates and keeping the
    // screenshot as a file.
    Shown now() const;

    // The first picture the area shows; blank or not yet drawn areas are
    // passed over. Throws if none appears within `timeout`.
    Change waitForPicture(milliseconds timeout) const;

    // Watches from `from` until `count` changes have been seen or `timeout`
    // has passed, and returns the changes seen.
    std::vector<Change> watchChanges(const Shown& from, std::size_t count,
                                     milliseconds timeout) const;

    // The same, until `enough` holds for the changes seen so far: for a
    // sequence whose length depends on when a key is taken.
    using Enough = std::function<bool(const std::vector<Change>&)>;
    std::vector<Change> watchChanges(const Shown& from, const Enough& enough,
                                     milliseconds timeout) const;

    // Watches until the area has shown the same thing for `steadyFor`, and
    // returns that with the changes seen on the way, counting from `from`.
    // Throws if the area has not settled within `timeout`.
    struct Settled {
        Shown shown;
        std::vector<Change> changes;
    };
    Settled waitUntilSteady(const Shown& from, milliseconds steadyFor, milliseconds timeout) const;

    // The same, for a change that is sure to come (a step, the blank): the
    // area counts as steady only once `arrived` holds for what was seen so far.
    // A busy machine that holds the program back then only makes the wait
    // longer; it cannot pass for a cycle that stood still.
    using Arrived = std::function<bool(const Settled&)>;
    Settled waitUntilSteady(const Shown& from, milliseconds steadyFor, milliseconds timeout,
                            const Arrived& arrived) const;
    // An `arrived` for a step: any change at all.
    static bool anyChange(const Settled& settled) { return !settled.changes.empty(); }

    // What one screenshot of the area shows.
    Shown identify(const Screenshot& shot) const { return matcher_.identify(shot); }

  private:
    Shown look(Screenshot* shot = nullptr) const;
    [[noreturn]] void failUnknown(const Shown& shown, const Screenshot& shot,
                                  const std::string& what) const;

    const Screen& screen_;
    WindowGeometry clientArea_;
    PictureMatcher matcher_;
};

} // namespace e2e
