#pragma once

#include "design/PixelMemory.h"

#include <cstddef>
#include <cstdint>

namespace design {

// How a decoded picture lays out its pixels.
enum class PixelLayout {
    Rgb,  // 3 bytes a pixel: R, G, B
    Xrgb, // 4 bytes a pixel: the 32-bit value 0xFFRRGGBB in the machine's own byte order
};

// A decoded picture as plain memory: `height` rows of `width` pixels, rows
// `stride` bytes apart, laid out as `layout` says. Whoever shows it takes the
// memory over as it is.
struct Pixels {
    int width = 0;
    int height = 0;
    int stride = 0;
    PixelLayout layout = PixelLayout::Rgb;
    PixelMemory bytes;

    const std::uint8_t* row(int y) const {
        return bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    }
};

} // namespace design
