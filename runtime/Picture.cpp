#include "runtime/Picture.h"

#include "runtime/RuntimeError.h"

#include <QImage>

#include <string>

namespace runtime {

Picture Picture::adoptRgb(int width, int height, int stride,
                          std::unique_ptr<std::uint8_t[]> pixels) {
    constexpr int kBytesPerPixel = 3;
    if (width <= 0 || height <= 0 || stride < width * kBytesPerPixel || !pixels)
        throw RuntimeError("a picture of " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels, rows " + std::to_string(stride) +
                           " bytes apart, cannot be shown");
    // The image frees the memory when the last reference to it goes; until it
    // exists, `pixels` still owns it.
    auto image = std::make_shared<const QImage>(
        pixels.get(), width, height, stride, QImage::Format_RGB888,
        [](void* bytes) { delete[] static_cast<std::uint8_t*>(bytes); }, pixels.get());
    pixels.release();
    Picture picture;
    picture.image_ = std::move(image);
    return picture;
}

int Picture::width() const {
    return image_ ? image_->width() : 0;
}

int Picture::height() const {
    return image_ ? image_->height() : 0;
}

const std::uint8_t* Picture::rgbRow(int y) const {
    return image_->constScanLine(y);
}

} // namespace runtime
