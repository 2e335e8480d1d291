/*
 * Classifies each RGB pixel of a decoded picture as one of three paints by fixed channel
 * thresholds. Stores the result as one byte per pixel in row order. Masks can be intersected in
 * place, counted, and reduced to the centroid of their set pixels.
 */
#include "PaintMask.h"

#include <algorithm>
#include <numeric>

namespace test {

bool isPaint(Paint paint, const std::uint8_t* rgb) {
    const int r = rgb[0], g = rgb[1], b = rgb[2];
    // The spread high - low measures colour cast: a grey has nearly equal channels, so a spread of
    // at most 16 keeps greys and drops tinted pixels.
    const auto [low, high] = std::minmax({r, g, b});
    switch (paint) {
    case Paint::PistonWhite:
        // Grey with no colour cast, darker than the ground; edges blended with
        // a coloured part pick up that part's colour and drop out.
        return high - low <= 16 && high >= 150 && high <= 244;
    case Paint::LinkRed:
        return r >= 150 && g <= 90 && b <= 90;
    case Paint::CrankOrange:
        return r >= 200 && g >= 100 && g <= 190 && b <= 80;
    }
    return false;
}

PaintMask::PaintMask(const design::Pixels& picture, Paint paint)
    : width_(picture.width), height_(picture.height),
      set_(static_cast<std::size_t>(width_) * height_) {
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = picture.row(y);
        for (int x = 0; x < width_; ++x)
            set_[static_cast<std::size_t>(y) * width_ + x] = isPaint(paint, row + 3 * x);
    }
}

long PaintMask::count() const {
    return std::accumulate(set_.begin(), set_.end(), 0L);
}

void PaintMask::keepCommon(const PaintMask& other) {
    for (std::size_t i = 0; i < set_.size(); ++i)
        set_[i] = set_[i] && other.set_[i];
}

Point PaintMask::centroid() const {
    double sumX = 0, sumY = 0;
    long n = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y)) {
                sumX += x;
                sumY += y;
                ++n;
            }
    // When no pixel is set, n stays zero; that is why the mask must not be empty.
    return {sumX / static_cast<double>(n), sumY / static_cast<double>(n)};
}

} // namespace test
