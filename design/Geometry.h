#pragma once

#include <cstdint>

namespace design {

// A rectangle as the design stores it, in twips (1/1440 inch).
struct TwipsRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A control's own coordinate scale: the pointer is reported in these units,
// `left`/`top` at the inside top-left edge, `left + width` at the right edge.
struct Scale {
    std::int16_t mode = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

} // namespace design
