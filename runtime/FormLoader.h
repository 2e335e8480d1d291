#pragma once

#include "runtime/FormDesign.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace runtime {

// Reads a window's stored design record and builds the window's design from
// it, every holder's picture decoded, all at once on several threads. The
// holders must be exactly those with the indices 0 … imageCount − 1. A
// damaged record or a picture that does not decode throws RuntimeError saying
// what is wrong and where; no half-built design is returned.
FormDesign loadFormDesign(std::span<const std::uint8_t> record, std::size_t imageCount);

} // namespace runtime
