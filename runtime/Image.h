#pragma once

#include "runtime/Picture.h"

#include <cstdint>

namespace runtime {

// A hidden holder of one picture, an element of a control array.
class Image {
  public:
    Image(std::int16_t index, Picture picture) : index_(index), picture_(std::move(picture)) {}

    std::int16_t index() const { return index_; }
    // A shared reference to the picture it holds.
    const Picture& picture() const { return picture_; }

  private:
    std::int16_t index_;
    Picture picture_;
};

} // namespace runtime
