#pragma once

#include <cstdint>

namespace runtime {

// Stored designs measure in twips, 1/1440 inch; at 96 dots per inch a pixel is
// 15 of them.
inline constexpr std::int32_t kTwipsPerPixel = 15;

constexpr int twipsToPixels(std::int32_t twips) {
    return static_cast<int>((twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

} // namespace runtime
