#pragma once

#include "runtime/Picture.h"

#include <cstdint>
#include <span>

namespace design {

// Decodes one baseline JPEG stream into a picture, 3 bytes a pixel. A stream
// that does not decode throws DesignError saying why.
runtime::Picture decodeJpeg(std::span<const std::uint8_t> stream);

} // namespace design
