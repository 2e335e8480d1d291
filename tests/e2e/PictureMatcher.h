#pragma once

#include "Screenshot.h"

#include "design/Pixels.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// What the picture area showed in one screenshot.
struct Shown {
    static constexpr int kBlank = -1;   // no picture: the area's plain background
    static constexpr int kUnknown = -2; // nothing the program has to show

    int holder = kUnknown; // the picture holder whose picture is shown, 0 ... 18
    double distance = 0;   // mean difference to it, 0 ... 255 a channel
    std::string details;   // how near each candidate came, for messages

    bool isPicture() const { return holder >= 0; }
    bool isBlank() const { return holder == kBlank; }
    bool isKnown() const { return holder != kUnknown; }
    std::string describe() const;
};

// Tells which of the reference pictures a screenshot of the window's client
// area shows. The picture is drawn unscaled at the client area's top-left
// corner; the client area is one column narrower than the picture and two rows
// taller, so those two rows always show the area's background, and the
// comparison covers the visible 799 x 600 pixels of the picture.
class PictureMatcher {
  public:
    // `clientWidth` x `clientHeight`: the size of the screenshots it is given.
    PictureMatcher(const std::vector<design::Pixels>& holders, int clientWidth, int clientHeight);

    Shown identify(const Screenshot& shot) const;

  private:
    int clientWidth_;
    int clientHeight_;
    int width_ = 0; // of the part of the picture inside the client area
    int height_ = 0;
    double matchLimit_ = 0;
    std::vector<std::vector<std::uint8_t>> samples_; // by holder; empty for an empty holder
};

} // namespace e2e
