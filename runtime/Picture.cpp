#include "runtime/Picture.h"

#include <QImage>

#include <stdexcept>

namespace runtime {

Picture Picture::fromRgb(int width, int height, const Fill& fill) {
    auto image = std::make_shared<QImage>(width, height, QImage::Format_RGB888);
    if (image->isNull())
        throw std::bad_alloc();
    fill(image->bits(), static_cast<int>(image->bytesPerLine()));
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
