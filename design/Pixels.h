#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace design {

// A decoded picture as plain memory: `height` rows of `width` pixels, 3 bytes
// a pixel in R, G, B order, rows `stride` bytes apart. Whoever shows it takes
// the memory over as it is.
struct Pixels {
    static constexpr int kBytesPerPixel = 3;

    int width = 0;
    int height = 0;
    int stride = 0;
    std::unique_ptr<std::uint8_t[]> bytes;

    const std::uint8_t* row(int y) const {
        return bytes.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    }
};

} // namespace design
