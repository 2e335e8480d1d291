#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <memory>

class QPainter;

namespace runtime {

// How a picture holds its pixels: a base picture, which it may share with
// others of its set, and where it differs from that base, a rectangle of
// pixels of its own laid over it. A picture that is its own base has no such
// rectangle. Both are in the 32-bit format the screen takes (0xFFRRGGBB), so
// drawing either is a plain copy.
struct PictureData {
    std::shared_ptr<const QImage> base;
    QRect ownRect; // empty where the picture is its base
    QImage own;    // ownRect.size() pixels

    QRect bounds() const { return base->rect(); }

    // Where the screen must be repainted to show this picture where `shown`
    // was, in the pictures' own coordinates: where either has pixels of its
    // own if both share a base, else the whole of both. A rectangle, so that
    // asking for a repaint makes no allocation.
    QRect changeFrom(const PictureData& shown) const;

    // Paints `region` of the picture (its own coordinates) at the painter's
    // origin: from the base outside the own rectangle, from the own pixels in it.
    void paint(QPainter& painter, const QRegion& region) const;

    std::uint32_t pixel(int x, int y) const;
};

} // namespace runtime
