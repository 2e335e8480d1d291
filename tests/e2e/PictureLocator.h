#pragma once

#include "PictureMatcher.h"
#include "Screen.h"
#include "Screenshot.h"

#include "design/Pixels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace e2e {

// Finds the window's client area on a screenshot of a whole screen, for
// desktops that place windows as they choose. It looks for a small patch of
// the picture that every picture of the cycle shares and is full of detail,
// then asks the matcher whether the area there shows a picture of the cycle.
class PictureLocator {
  public:
    PictureLocator(const std::vector<design::Pixels>& holders, int clientWidth, int clientHeight);

    // Where the client area is on `shot`, if it shows a picture of the cycle.
    std::optional<WindowGeometry> find(const Screenshot& shot, const PictureMatcher& matcher) const;

  private:
    static constexpr int kPatch = 24;

    bool patchMatches(const Screenshot& shot, int x, int y) const;

    int clientWidth_;
    int clientHeight_;
    int patchX_ = 0; // the patch's place in the picture
    int patchY_ = 0;
    std::vector<std::uint8_t> patch_; // its pixels, R, G, B
};

} // namespace e2e
