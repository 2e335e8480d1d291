// Watches a window's picture and times each change of it: for a viewer
// stepping through pictures at a steady pace, how regular its steps are and
// how far they drift from the pace asked for.
//
//   picture_changes [--count N] [--timeout-ms T] [--skip-ms S] [--settle-ms Q]
//                   [-- COMMAND [ARG...]]
//
// With a command, starts it and watches the first window it maps (on an X
// server with no window manager); without one, watches the window already on
// the display, or the first to appear. The X server's DAMAGE extension tells
// when anything is drawn, so the watcher costs nothing between pictures; a
// burst of drawing ends when nothing more is drawn for Q ms (4 by default),
// and then the window is read back: a change is a picture other than the one
// before, timed at the first drawing of its burst. The first S ms after the
// window appears (1000 by default) are passed over, so that a viewer's blank
// window and first picture are not counted as steps; the picture shown then
// is where counting starts. Stops after N changes (120 by default) or T ms
// (130000 by default) from the start.
//
// Prints, one figure a line:
//   window MS                 the window first seen, ms from the start
//   change I MS               change I (1 … N), ms from the start
//   cpu_ticks TICKS PER_SECOND  the command's CPU time (all threads, user and
//                             system) from change 1 to change N
//   hwm_kb KIB                the command's peak resident memory (VmHWM) at the end
// The last two only with a command. Exit status 0 when N changes were seen,
// 1 when not in time, 2 on bad arguments or no X server.
#include "ChildCommand.h"
#include "TopLevelWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int count = 120;
    int timeoutMs = 130000;
    int skipMs = 1000;
    int settleMs = 4;
    char** command = nullptr;
};

int usage() {
    std::fprintf(stderr, "usage: picture_changes [--count N] [--timeout-ms T] [--skip-ms S] "
                         "[--settle-ms Q] [-- COMMAND [ARG...]]\n");
    return 2;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    int at = 1;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; at += 2) {
        if (at + 1 >= argc)
            return std::nullopt;
        const std::string option = argv[at];
        const int value = std::atoi(argv[at + 1]);
        if (value < 0)
            return std::nullopt;
        if (option == "--count" && value > 0)
            options.count = value;
        else if (option == "--timeout-ms")
            options.timeoutMs = value;
        else if (option == "--skip-ms")
            options.skipMs = value;
        else if (option == "--settle-ms")
            options.settleMs = value;
        else
            return std::nullopt;
    }
    if (at < argc) {
        if (at + 1 >= argc)
            return std::nullopt;
        options.command = argv + at + 1;
    }
    return options;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the next event from the X server until `until`; false when none
// came in time.
bool nextEvent(Display* display, XEvent& event, Clock::time_point until) {
    while (!XPending(display)) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
    XNextEvent(display, &event);
    return true;
}

// The window's pixels as the X server holds them; empty if it cannot be read.
std::vector<char> readBack(Display* display, const top_level_windows::Viewable& shown) {
    XImage* image = XGetImage(display, shown.window, 0, 0, static_cast<unsigned>(shown.width),
                              static_cast<unsigned>(shown.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<char> pixels(image->data,
                             image->data + static_cast<std::size_t>(image->bytes_per_line) *
                                               static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return pixels;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options)
        return usage();
    Display* display = top_level_windows::openDisplay("picture_changes");
    if (!display)
        return 2;
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "picture_changes: the X server has no DAMAGE extension\n");
        return 2;
    }
    // Everything drawn on the screen, whichever window of the program draws it.
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);

    std::set<Window> before;
    std::optional<ChildCommand> child;
    const Clock::time_point start = Clock::now();
    if (options->command) {
        before = top_level_windows::list(display);
        try {
            child.emplace(options->command);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "picture_changes: %s\n", error.what());
            return 2;
        }
    }
    const auto deadline = start + std::chrono::milliseconds(options->timeoutMs);

    std::optional<top_level_windows::Viewable> shown;
    while (!(shown = top_level_windows::findViewable(display, before))) {
        if (Clock::now() >= deadline || (child && child->hasEnded())) {
            std::fprintf(stderr, "picture_changes: no window appeared\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const Clock::time_point windowSeen = Clock::now();
    std::printf("window %.1f\n", millisecondsSince(start));

    // Drawing until then is passed over; what the window shows then is where
    // counting starts.
    XEvent event;
    const auto countFrom = windowSeen + std::chrono::milliseconds(options->skipMs);
    while (nextEvent(display, event, countFrom))
        XDamageSubtract(display, damage, None, None);
    XDamageSubtract(display, damage, None, None);
    std::vector<char> last = readBack(display, *shown);

    int changes = 0;
    std::optional<long> firstCpu, lastCpu;
    while (changes < options->count && nextEvent(display, event, deadline)) {
        if (event.type != damageEvent + XDamageNotify)
            continue;
        const Clock::time_point drawn = Clock::now();
        // The rest of the burst: whatever is drawn within the settling time.
        const auto settle = std::chrono::milliseconds(options->settleMs);
        do {
            XDamageSubtract(display, damage, None, None);
        } while (nextEvent(display, event, Clock::now() + settle));
        std::vector<char> pixels = readBack(display, *shown);
        if (pixels.empty() || pixels == last)
            continue;
        last = std::move(pixels);
        ++changes;
        std::printf("change %d %.1f\n", changes,
                    std::chrono::duration<double, std::milli>(drawn - start).count());
        if (child) {
            lastCpu = child->cpuTicks();
            if (changes == 1)
                firstCpu = lastCpu;
        }
    }
    if (child && firstCpu && lastCpu)
        std::printf("cpu_ticks %ld %ld\n", *lastCpu - *firstCpu, sysconf(_SC_CLK_TCK));
    if (child)
        if (const std::optional<long> hwm = child->peakResidentKb())
            std::printf("hwm_kb %ld\n", *hwm);
    child.reset();
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    if (changes < options->count)
        std::fprintf(stderr, "picture_changes: %d of %d changes seen in time\n", changes,
                     options->count);
    return changes == options->count ? 0 : 1;
}
