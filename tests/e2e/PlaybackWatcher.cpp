/*
 * Tells what the client area shows and how that changes, by repeated looks. A look is one grab of
 * the client area and one identification. `now` looks again while the result is unknown and throws
 * after a grace period. The waiting methods poll `now` or `look` every few milliseconds until
 * their condition holds or their timeout passes. A failed look saves its screenshot to a file.
 * Each change carries the time it was first seen. The screen is held by reference and must outlive
 * the watcher.
 */
#include "PlaybackWatcher.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

// How long a screenshot may show nothing known before that counts as what
// the window shows: a redraw in progress lasts far less.
constexpr milliseconds kUnknownGrace(1500);

// Between looks: often enough not to miss a picture of the fastest pace
// the tests watch closely, rarely enough to leave the machine to the program.
constexpr milliseconds kPause(5);

// A stalled test process could look twice, a long time apart, and call the
// area steady without having watched it: steadiness needs this many looks
// as well as the time.
constexpr int kSteadyLooks = 10;

} // namespace

PlaybackWatcher::PlaybackWatcher(const Screen& screen, WindowGeometry clientArea,
                                 PictureMatcher matcher)
    : screen_(screen), clientArea_(clientArea), matcher_(std::move(matcher)) {}

// The grabbed screenshot goes to the caller on request, so a failure can save the very frame that
// was identified.
Shown PlaybackWatcher::look(Screenshot* shot) const {
    Screenshot grabbed = screen_.grab(clientArea_);
    Shown shown = matcher_.identify(grabbed);
    if (shot != nullptr)
        *shot = std::move(grabbed);
    return shown;
}

void PlaybackWatcher::failUnknown(const Shown& shown, const Screenshot& shot,
                                  const std::string& what) const {
    // Shared by every watcher; with the process id it gives distinct files, such as
    // "e2e-unknown-4242-0.ppm" then "-1", within one run and across test processes run side by
    // side.
    static std::atomic<int> saved = 0;
    const std::string path =
        "e2e-unknown-" + std::to_string(getpid()) + "-" + std::to_string(saved++) + ".ppm";
    // A relative path: the file lands in the current working folder before the exception leaves.
    shot.save(path);
    throw std::runtime_error(what + ": the window shows " + shown.describe() +
                             "; the screenshot is in " + path);
}

// Blank and pictures return at once. An unknown look is retried every 5 ms until 1500 ms after the
// first look, then throws with the last screenshot.
Shown PlaybackWatcher::now() const {
    const auto deadline = Clock::now() + kUnknownGrace;
    for (;;) {
        Screenshot shot;
        const Shown shown = look(&shot);
        if (shown.isKnown())
            return shown;
        if (Clock::now() >= deadline)
            failUnknown(shown, shot,
                        "no known picture for " + std::to_string(kUnknownGrace.count()) + " ms");
        std::this_thread::sleep_for(kPause);
    }
}

// Uses look rather than now, so unknown and blank looks both just keep polling; only the timeout
// fails.
Change PlaybackWatcher::waitForPicture(milliseconds timeout) const {
    Shown shown;
    Screenshot shot;
    const bool seen = pollUntil(
        [&] {
            shown = look(&shot);
            return shown.isPicture();
        },
        timeout, kPause);
    if (!seen)
        failUnknown(shown, shot,
                    "no picture appeared within " + std::to_string(timeout.count()) + " ms");
    return {shown, Clock::now()};
}

std::vector<Change> PlaybackWatcher::watchChanges(const Shown& from, std::size_t count,
                                                  milliseconds timeout) const {
    return watchChanges(
        from, [count](const std::vector<Change>& changes) { return changes.size() >= count; },
        timeout);
}

std::vector<Change> PlaybackWatcher::watchChanges(const Shown& from, const Enough& enough,
                                                  milliseconds timeout) const {
    std::vector<Change> changes;
    // Starting from `from` means that seeing it again records nothing, so `count` counts only
    // changes away from it. Reaching the timeout returns what was gathered, without throwing.
    int last = from.holder;
    pollUntil(
        [&] {
            const Shown shown = now();
            // Only the holder counts; a different distance to the same holder is no change.
            if (shown.holder != last) {
                last = shown.holder;
                changes.push_back({shown, Clock::now()});
            }
            return enough(changes);
        },
        timeout, kPause);
    return changes;
}

PlaybackWatcher::Settled PlaybackWatcher::waitUntilSteady(const Shown& from, milliseconds steadyFor,
                                                          milliseconds timeout) const {
    return waitUntilSteady(from, steadyFor, timeout, [](const Settled&) { return true; });
}

PlaybackWatcher::Settled PlaybackWatcher::waitUntilSteady(const Shown& from, milliseconds steadyFor,
                                                          milliseconds timeout,
                                                          const Arrived& arrived) const {
    // If `from` is what is shown, the steady time counts from the call.
    Settled settled{from, {}};
    auto since = Clock::now();
    int looks = 0;
    const bool steady = pollUntil(
        [&] {
            const Shown shown = now();
            ++looks;
            if (shown.holder != settled.shown.holder) {
                settled.shown = shown;
                since = Clock::now();
                // The look that saw the change does not count: with steadyFor 200 ms, the new
                // state needs 10 more looks as well as 200 ms.
                looks = 0;
                settled.changes.push_back({shown, since});
            }
            // All three must hold at one look. With anyChange, an area that keeps showing `from`
            // never settles, and the call throws at the timeout.
            return arrived(settled) && Clock::now() - since >= steadyFor && looks >= kSteadyLooks;
        },
        timeout, kPause);
    if (!steady)
        throw std::runtime_error("the picture area did not settle within " +
                                 std::to_string(timeout.count()) + " ms; it changed " +
                                 std::to_string(settled.changes.size()) + " times, to " +
                                 settled.shown.describe() + " last");
    return settled;
}

} // namespace e2e
