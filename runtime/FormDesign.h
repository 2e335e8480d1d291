#pragma once

#include "runtime/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// The stored design of a window, as plain values: what the run time builds the
// window and its controls from. Positions and sizes are in twips.
//
// The same values as the design record's own (design/Geometry.h,
// design/StoredForm.h), on purpose: a window sees only the run time, never
// the design layer, so the run time says in its own types what it builds
// from, and FormLoader carries the record's values over.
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

struct PictureBoxDesign {
    std::string name;
    TwipsRect rect;
    Scale scale;
};

struct TimerDesign {
    std::string name;
    std::int32_t interval = 0; // milliseconds
    std::int32_t left = 0;
    std::int32_t top = 0;
};

struct ImageDesign {
    std::string name;
    std::int16_t index = 0;
    Picture picture;
    TwipsRect rect;
};

struct FormDesign {
    std::string name;
    std::string caption;
    TwipsRect clientArea;
    PictureBoxDesign pictureBox;
    TimerDesign timer;
    std::vector<ImageDesign> images; // in stored order, not index order
};

} // namespace runtime
