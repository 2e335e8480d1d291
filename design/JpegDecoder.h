#pragma once

#include "design/Pixels.h"

#include <cstdint>
#include <span>

namespace design {

// Decodes one baseline JPEG stream into pixels laid out as `layout` says. A
// stream that does not decode throws DesignError saying why.
Pixels decodeJpeg(std::span<const std::uint8_t> stream, PixelLayout layout = PixelLayout::Rgb);

} // namespace design
