#pragma once

#include <cstdint>
#include <memory>

class QImage;

namespace runtime {

// A decoded picture: made once, never changed, shared by reference. The empty
// picture is a valid value; a picture area that shows it is blank.
class Picture {
  public:
    Picture() = default;

    // Takes over `pixels` as they are, without a copy: width x height pixels,
    // 3 bytes a pixel in R, G, B order, rows `stride` bytes apart. A size that
    // cannot be a picture throws RuntimeError.
    static Picture adoptRgb(int width, int height, int stride,
                            std::unique_ptr<std::uint8_t[]> pixels);

    bool isEmpty() const { return !image_; }
    int width() const;
    int height() const;

    // Row y of the pixels, 3 bytes a pixel (R, G, B); the picture must not be empty.
    const std::uint8_t* rgbRow(int y) const;

    // True when both refer to the very same picture (or both are empty): a
    // shared reference, not an equal copy.
    bool sharesWith(const Picture& other) const { return image_ == other.image_; }

    // For the run time's own drawing.
    const QImage* image() const { return image_.get(); }

  private:
    std::shared_ptr<const QImage> image_;
};

} // namespace runtime
