#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QImage;

namespace runtime {

// A decoded picture: made once, never changed, shared by reference. The empty
// picture is a valid value; a picture area that shows it is blank.
class Picture {
  public:
    Picture() = default;

    // Makes a picture of width x height pixels, 3 bytes a pixel in R, G, B order.
    // `fill` writes the pixels straight into the picture's own storage, rows
    // `stride` bytes apart, so a decoder needs no buffer of its own. An exception
    // from `fill` passes on and no picture is made.
    using Fill = std::function<void(std::uint8_t* pixels, int stride)>;
    static Picture fromRgb(int width, int height, const Fill& fill);

    bool isEmpty() const { return !image_; }
    int width() const;
    int height() const;

    // Row y of the pixels, 3 bytes a pixel (R, G, B); the picture must not be empty.
    const std::uint8_t* rgbRow(int y) const;

    // True when both refer to the very same picture (or both are empty): a
    // shared reference, not an equal copy.
    bool sharesWith(const Picture& other) const { return image_ == other.image_; }

    // How many references share this picture (0 for the empty picture).
    long useCount() const { return image_.use_count(); }

    // For the run time's own drawing.
    const QImage* image() const { return image_.get(); }

  private:
    std::shared_ptr<const QImage> image_;
};

} // namespace runtime
