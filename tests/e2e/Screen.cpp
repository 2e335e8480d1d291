/*
 * Wraps one Xlib connection to the test's X server, for reading windows, the focus and pixels. The
 * constructor opens the connection and replaces Xlib's process-wide error handler, so a request
 * about a window that has gone fails quietly instead of ending the process. The destructor closes
 * the connection. grab reads a rectangle of the root window into 3-byte RGB, with a fast path for
 * the usual 32-bit layout. geometryOf and findWindows locate the program's window.
 */
#include "Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace e2e {
namespace {

// A window that has just gone (the program ended) is no reason to end the
// test process, which is Xlib's default answer to any error.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Picks a channel out of a pixel by its visual's mask.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // A visual without this channel yields 0 for it, instead of searching for a set bit that does
    // not exist.
    if (mask == 0)
        return 0;
    int shift = 0;
    // Shifts down to the mask's lowest set bit: the mask 0x00FF00 gives a shift of 8.
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long maximum = mask >> shift;
    // Scales the channel to 0...255: a 5-bit channel holding 31 gives 31*255/31 = 255, and one
    // holding 16 gives 4080/31 = 131.
    return static_cast<std::uint8_t>(value * 255 / maximum);
}

} // namespace

Screen::Screen(const std::string& display) {
    display_ = XOpenDisplay(display.c_str());
    if (display_ == nullptr)
        throw std::runtime_error("cannot connect to the X server at " + display);
    // The handler is process-wide, not tied to this connection, so it covers every Xlib connection
    // the process opens.
    XSetErrorHandler(ignoreErrors);
}

Screen::~Screen() {
    XCloseDisplay(display_);
}

Screenshot Screen::grab(const WindowGeometry& area) const {
    // Reads from the root window, so whatever window covers the area is captured as shown;
    // AllPlanes with ZPixmap gives whole pixel values.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x, area.y,
                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                              AllPlanes, ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("cannot read the screen back");
    Screenshot shot;
    shot.width = area.width;
    shot.height = area.height;
    shot.rgb.resize(3 * static_cast<std::size_t>(area.width) *
                    static_cast<std::size_t>(area.height));
    std::uint8_t* out = shot.rgb.data();
    // The fast path needs 32-bit little-endian pixels with red in bits 16 to 23, which puts blue,
    // green and red at bytes 0, 1 and 2 of each pixel in memory.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                        image->green_mask == 0x00FF00 && image->blue_mask == 0x0000FF &&
                        image->byte_order == LSBFirst;
    for (int y = 0; y < area.height; ++y) {
        if (direct) {
            const auto* row = reinterpret_cast<const std::uint8_t*>(image->data) +
                              static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
            for (int x = 0; x < area.width; ++x, out += 3) {
                out[0] = row[4 * x + 2];
                out[1] = row[4 * x + 1];
                out[2] = row[4 * x];
            }
            continue;
        }
        // Any other layout goes pixel by pixel through XGetPixel, taking each channel from its
        // mask wherever that mask lies.
        for (int x = 0; x < area.width; ++x, out += 3) {
            const unsigned long pixel = XGetPixel(image, x, y);
            out[0] = channel(pixel, image->red_mask);
            out[1] = channel(pixel, image->green_mask);
            out[2] = channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return shot;
}

WindowGeometry Screen::geometryOf(unsigned long window) const {
    XWindowAttributes attributes{};
    // A window that does not exist makes this return 0; with the quiet error handler, that is how
    // a window that has gone shows up.
    if (XGetWindowAttributes(display_, window, &attributes) == 0)
        throw std::runtime_error("the window is gone");
    int x = 0, y = 0;
    Window child = 0;
    // The window's origin (0, 0) is translated to root coordinates because attributes.x and
    // attributes.y are relative to the parent; the size is the window's inside size, without its
    // border.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<unsigned long> Screen::findWindows(const std::string& title) const {
    std::vector<unsigned long> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A failed query gives an empty list, the same as no match.
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0)
        return found;
    // With no window manager, the program's window is a child of the root.
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // Windows that are not viewable are skipped, so a window appears here only once it is
        // mapped and shown.
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        // Windows without a name are skipped; XFetchName returns 0 for them.
        if (XFetchName(display_, children[i], &name) != 0 && name != nullptr) {
            // Substring match: the title may be only part of a longer window name.
            if (std::string(name).find(title) != std::string::npos)
                found.push_back(children[i]);
            XFree(name);
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

unsigned long Screen::focusedWindow() const {
    Window focus = 0;
    int revertTo = 0;
    // The answer can also be None or PointerRoot, neither of which is a program window.
    XGetInputFocus(display_, &focus, &revertTo);
    return focus;
}

} // namespace e2e
