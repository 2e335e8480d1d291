// Times a picture viewer from its start to its window on screen: it starts
// the command, watches the X server for a new top-level window, and reads
// that window back until it shows a reference picture. Prints three figures
// in milliseconds from the start: the window mapped, the window painted
// (anything but black in it: run it on an X server with a black root, such
// as Xvfb -br, where an unpainted window reads back black), and the
// reference picture shown in its top-left corner.
//
//   first_picture_time [--timeout-ms N] [--until painted|picture] REFERENCE.ppm
//                      -- COMMAND [ARG...]
//
// REFERENCE.ppm is the expected picture as a binary PPM (djpeg's output).
// The command is ended (SIGTERM, then SIGKILL) once its window is painted or
// shows the picture, as --until says (the picture by default); a figure not
// reached by then is printed as "-". Exit status 0 when that was reached, 1
// when not in time, 2 on bad arguments or no X server.
#include "ChildCommand.h"
#include "TopLevelWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Reference {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

std::optional<Reference> readPpm(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    Reference picture;
    int maximum = 0;
    file >> magic >> picture.width >> picture.height >> maximum;
    if (!file || magic != "P6" || maximum != 255 || picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    file.get();
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    file.read(reinterpret_cast<char*>(picture.rgb.data()),
              static_cast<std::streamsize>(picture.rgb.size()));
    if (!file)
        return std::nullopt;
    return picture;
}

int channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    return static_cast<int>(value * 255 / top);
}

struct Sample {
    bool painted = false;
    bool showsPicture = false;
};

// The reference picture is on screen when nearly every point of a grid over
// it matches the window's own pixel there. JPEG decoders differ by a few
// levels at most; a blank or half-drawn window differs by far more.
Sample sampleWindow(Display* display, Window window, int width, int height,
                    const Reference& picture) {
    const int w = std::min(width, picture.width);
    const int h = std::min(height, picture.height);
    Sample sample;
    if (w < 64 || h < 64)
        return sample;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image)
        return sample;
    constexpr int kColumns = 40, kRows = 30, kTolerance = 40;
    int matching = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int x = (2 * column + 1) * w / (2 * kColumns);
            const int y = (2 * row + 1) * h / (2 * kRows);
            const unsigned long pixel = XGetPixel(image, x, y);
            const Rgb seen{channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                           channel(pixel, image->blue_mask)};
            if (seen.r != 0 || seen.g != 0 || seen.b != 0)
                sample.painted = true;
            const Rgb expected = picture.at(x, y);
            if (std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                          std::abs(seen.b - expected.b)}) <= kTolerance)
                ++matching;
        }
    }
    XDestroyImage(image);
    sample.showsPicture = matching * 100 >= kColumns * kRows * 95;
    return sample;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int usage() {
    std::fprintf(stderr, "usage: first_picture_time [--timeout-ms N] [--until painted|picture] "
                         "REFERENCE.ppm -- COMMAND [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int timeoutMs = 20000;
    bool untilPainted = false;
    int at = 1;
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0 && argv[at][2] != '\0'; at += 2) {
        if (at + 1 >= argc)
            return usage();
        const std::string option = argv[at], value = argv[at + 1];
        if (option == "--timeout-ms")
            timeoutMs = std::atoi(value.c_str());
        else if (option == "--until" && (value == "painted" || value == "picture"))
            untilPainted = value == "painted";
        else
            return usage();
    }
    if (at + 2 >= argc || std::strcmp(argv[at + 1], "--") != 0)
        return usage();
    const std::optional<Reference> picture = readPpm(argv[at]);
    if (!picture) {
        std::fprintf(stderr, "first_picture_time: %s is no binary PPM\n", argv[at]);
        return 2;
    }
    char** command = argv + at + 2;

    Display* display = top_level_windows::openDisplay("first_picture_time");
    if (!display)
        return 2;
    const std::set<Window> before = top_level_windows::list(display);

    std::optional<double> mappedMs, paintedMs, pictureMs;
    auto reached = [&] { return untilPainted ? paintedMs.has_value() : pictureMs.has_value(); };
    bool ended = false;
    {
        const Clock::time_point start = Clock::now();
        std::optional<ChildCommand> child;
        try {
            child.emplace(command);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "first_picture_time: %s\n", error.what());
            return 2;
        }
        const auto deadline = start + std::chrono::milliseconds(timeoutMs);
        while (!reached() && Clock::now() < deadline) {
            if (const auto shown = top_level_windows::findViewable(display, before)) {
                if (!mappedMs)
                    mappedMs = millisecondsSince(start);
                const Sample sample =
                    sampleWindow(display, shown->window, shown->width, shown->height, *picture);
                if (sample.painted && !paintedMs)
                    paintedMs = millisecondsSince(start);
                if (sample.showsPicture && !pictureMs)
                    pictureMs = millisecondsSince(start);
            }
            if (child->hasEnded()) {
                ended = true;
                break;
            }
            // Polling faster would take the X server's time from the program
            // being timed.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } // ends the command
    XCloseDisplay(display);
    if (!reached())
        std::fprintf(stderr, "first_picture_time: %s %s within %d ms\n", command[0],
                     ended          ? "ended before its window was seen"
                     : untilPainted ? "painted no window"
                                    : "showed no window with the picture",
                     timeoutMs);
    for (const std::optional<double>& figure : {mappedMs, paintedMs, pictureMs}) {
        if (figure)
            std::printf("%.1f ", *figure);
        else
            std::printf("- ");
    }
    std::printf("\n");
    return reached() ? 0 : 1;
}
