#pragma once

#include "design/Pixels.h"

#include <cstdint>
#include <span>

namespace design {

// Decodes one baseline JPEG stream into pixels laid out as `layout` says,
// into `reuse` where it is large enough, else into memory of their own. A
// stream that does not decode throws DesignError saying why.
Pixels decodeJpeg(std::span<const std::uint8_t> stream, PixelLayout layout = PixelLayout::Rgb,
                  PixelMemory reuse = {});

} // namespace design
