// Makes the program's icon from its overall view of the mechanism, at build
// time:
//
//   make_icon PICTURE.jpg SIZE OUTPUT.png
//
// The picture's white background, wherever it reaches the picture's edge,
// becomes transparent, so that the icon sits on any launcher's colour; the
// mechanism is then cut out, centred in a square and scaled to SIZE x SIZE.
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The background is white; the picture's edges and its light shading come
// close to it but stay below.
bool isBackground(QRgb pixel) {
    constexpr int kLightest = 248;
    return qRed(pixel) >= kLightest && qGreen(pixel) >= kLightest && qBlue(pixel) >= kLightest;
}

// Clears the background that can be reached from the picture's edge without
// crossing the mechanism, so a white part inside it stays white.
void clearBackground(QImage& image) {
    const int width = image.width();
    const int height = image.height();
    std::vector<QPoint> pending;
    for (int x = 0; x < width; ++x)
        pending.insert(pending.end(), {QPoint(x, 0), QPoint(x, height - 1)});
    for (int y = 0; y < height; ++y)
        pending.insert(pending.end(), {QPoint(0, y), QPoint(width - 1, y)});
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        if (at.x() < 0 || at.y() < 0 || at.x() >= width || at.y() >= height)
            continue;
        const QRgb pixel = image.pixel(at);
        if (qAlpha(pixel) == 0 || !isBackground(pixel))
            continue;
        image.setPixel(at, qRgba(0, 0, 0, 0));
        pending.insert(pending.end(), {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1),
                                       at - QPoint(0, 1)});
    }
}

QRect opaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE.jpg SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0) {
        std::fprintf(stderr, "make_icon: %s is not a size\n", argv[2]);
        return 2;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    clearBackground(picture);
    const QRect bounds = opaqueBounds(picture);
    if (bounds.isEmpty()) {
        std::fprintf(stderr, "make_icon: %s shows nothing but background\n", argv[1]);
        return 1;
    }

    const int side = std::max(bounds.width(), bounds.height());
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter painter(&square);
        painter.drawImage(QPoint((side - bounds.width()) / 2, (side - bounds.height()) / 2),
                          picture, bounds);
    }
    const QImage icon = square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
