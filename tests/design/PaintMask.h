#pragma once

#include "design/Pixels.h"

#include <cstdint>
#include <vector>

namespace test {

// The paints the engine's parts are told apart by in a decoded picture.
enum class Paint {
    PistonWhite, // white to light grey, but not the white ground
    LinkRed,
    CrankOrange,
};

bool isPaint(Paint paint, const std::uint8_t* rgb);

struct Point {
    double x = 0;
    double y = 0;
};

// The pixels of one paint in a picture, as a mask of the picture's size.
class PaintMask {
  public:
    PaintMask(const design::Pixels& picture, Paint paint);

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const { return set_[static_cast<std::size_t>(y) * width_ + x] != 0; }
    long count() const;

    // Keeps only the pixels that are set in `other` too.
    void keepCommon(const PaintMask& other);

    // Centre of the set pixels; the mask must not be empty.
    Point centroid() const;

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> set_;
};

} // namespace test
