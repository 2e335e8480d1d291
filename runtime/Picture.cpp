/*
 * Turns decoded pixel memory into pictures without copying it, and reads and paints pictures
 * through PictureData, where a rectangle of the picture's own pixels lies over a base that others
 * may share. The adopted memory stays owned until the QImage built on it is destroyed.
 */
#include "runtime/Picture.h"

#include "runtime/PictureData.h"
#include "runtime/RuntimeError.h"

#include <QPainter>

#include <limits>
#include <string>

namespace runtime {

Picture Picture::adopt(int width, int height, int stride, const std::uint8_t* pixels,
                       std::shared_ptr<const void> memory) {
    // Rows of whole 32-bit pixels, as the screen's format has them.
    constexpr int kBytesPerPixel = 4;
    // Checking width first keeps width * 4 from overflowing; width 100 then needs a stride of at
    // least 400 that is a multiple of 4.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / kBytesPerPixel ||
        stride < width * kBytesPerPixel || stride % kBytesPerPixel != 0 || !pixels || !memory)
        throw RuntimeError("a picture of " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels, rows " + std::to_string(stride) +
                           " bytes apart, cannot be shown");
    // The image lets go of the memory when it goes.
    auto keeper = std::make_unique<std::shared_ptr<const void>>(std::move(memory));
    auto image = std::make_shared<const QImage>(
        pixels, width, height, stride, QImage::Format_RGB32,
        [](void* kept) { delete static_cast<std::shared_ptr<const void>*>(kept); }, keeper.get());
    // Released only once the QImage exists, so a throw from its construction still frees the
    // keeper; from here its cleanup function deletes it.
    keeper.release();
    auto data = std::make_shared<PictureData>();
    data->base = std::move(image);
    return Picture(std::move(data));
}

int Picture::width() const {
    return data_ ? data_->base->width() : 0;
}

int Picture::height() const {
    return data_ ? data_->base->height() : 0;
}

std::uint32_t Picture::pixel(int x, int y) const {
    return data_->pixel(x, y);
}

QRect PictureData::changeFrom(const PictureData& shown) const {
    // Pictures on different bases may differ anywhere.
    if (base != shown.base)
        return bounds().united(shown.bounds());
    return ownRect.united(shown.ownRect);
}

void PictureData::paint(QPainter& painter, const QRegion& region) const {
    for (const QRect& part : region - QRegion(ownRect))
        painter.drawImage(part.topLeft(), *base, part);
    if (ownRect.isEmpty())
        return;
    // Own pixels sit at ownRect's origin: with ownRect at (10,20), screen part (12,25) reads own
    // at (2,5).
    for (const QRect& part : region& ownRect)
        painter.drawImage(part.topLeft(), own, part.translated(-ownRect.topLeft()));
}

std::uint32_t PictureData::pixel(int x, int y) const {
    const QRgb value =
        ownRect.contains(x, y) ? own.pixel(x - ownRect.x(), y - ownRect.y()) : base->pixel(x, y);
    // Drops the alpha byte.
    return value & 0xFFFFFFu;
}

} // namespace runtime
