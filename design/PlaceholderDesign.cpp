/*
 * Builds a fixed window design whose pictures are drawn in memory. Each picture is an 800 x 600
 * white frame with a dot placed at an angle that steps with the image's index.
 */
#include "design/PlaceholderDesign.h"

#include <cmath>
#include <numbers>

namespace design {
namespace {

// A white picture with a dot at `angle` degrees on a circle.
runtime::Picture dotPicture(double angle) {
    constexpr int kWidth = 800, kHeight = 600;
    const double radians = angle * std::numbers::pi / 180.0;
    // The dot's centre lies 150 pixels from (400, 300). Since y grows downward, 0 degrees puts it
    // at (400, 150) and 90 degrees at (550, 300), so the angles turn clockwise.
    const double cx = 400 + 150 * std::sin(radians), cy = 300 - 150 * std::cos(radians);
    return runtime::Picture::fromRgb(kWidth, kHeight, [&](std::uint8_t* pixels, int stride) {
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < kWidth; ++x) {
                const bool dot = std::hypot(x - cx, y - cy) < 40;
                row[3 * x] = 255;
                row[3 * x + 1] = dot ? 140 : 255;
                row[3 * x + 2] = dot ? 0 : 255;
            }
        }
    });
}

} // namespace

runtime::FormDesign placeholderDesign() {
    runtime::FormDesign design;
    design.name = "Brovask_Valve";
    design.caption = "                              Zavrelimunqostardifelbrok"
                     "                                                   "
                     "Use: mouse , . /     ESC to Quit";
    design.clientArea = {45, 435, 11985, 9030};
    design.pictureBox = {"Picture1", {0, 0, 15255, 11175}, {0, 0.0f, 0.0f, 14.955003f, 14.925012f}};
    design.timer = {"Timer1", 500, 840, 1080};
    // There are nineteen images, indices 0 to 18. Index 1 gets 360 degrees, the same spot as index
    // 0, and index 18 gets 20.
    for (int index = 0; index <= 18; ++index)
        design.images.push_back({"Image1", static_cast<std::int16_t>(index),
                                 dotPicture(index == 0 ? 0 : (19 - index) * 20.0),
                                 {0, 0, 12000, 9000}});
    return design;
}

} // namespace design
