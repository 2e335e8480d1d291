#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// A rectangle of the screen as read back from the display server, 3 bytes a
// pixel (R, G, B), rows one after another.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* pixel(int x, int y) const {
        return rgb.data() + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x));
    }

    // The part of it `width` x `height` pixels from (x, y), which must lie
    // inside it.
    Screenshot part(int x, int y, int partWidth, int partHeight) const;

    // Saves it as a binary PPM, for looking at after a failure.
    void save(const std::string& path) const;
};

} // namespace e2e
