#pragma once

#include <cstdint>
#include <memory>

namespace runtime {

struct PictureData;

// A decoded picture: made once, never changed, shared by reference. The empty
// picture is a valid value; a picture area that shows it is blank.
//
// Its pixels are held in the screen's own format, so that showing it is a
// plain copy. Pictures of one set that differ from each other only in part
// can share a base picture, each keeping only the rectangle where it differs
// from that base (PictureSharing); a picture reads the same either way.
class Picture {
  public:
    Picture() = default;

    // Takes `pixels` over as they are, without a copy: width x height pixels,
    // each the 32-bit value 0xFFRRGGBB, rows `stride` bytes apart. `memory`
    // owns them; the picture keeps it until its last reference goes. A size
    // that cannot be a picture throws RuntimeError.
    static Picture adopt(int width, int height, int stride, const std::uint8_t* pixels,
                         std::shared_ptr<const void> memory);

    bool isEmpty() const { return !data_; }
    int width() const;
    int height() const;

    // The colour of pixel (x, y) as 0xRRGGBB; the picture must not be empty
    // and the pixel must lie in it.
    std::uint32_t pixel(int x, int y) const;

    // True when both refer to the very same picture (or both are empty): a
    // shared reference, not an equal copy.
    bool sharesWith(const Picture& other) const { return data_ == other.data_; }

    // How the pixels are held, for the run time's own drawing.
    const PictureData* data() const { return data_.get(); }

  private:
    friend class PictureSharing;
    explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

    std::shared_ptr<const PictureData> data_;
};

} // namespace runtime
