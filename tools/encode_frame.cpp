// encode_frame: turns one rendered PNG into a JPEG stream of the picture set.
//
//   encode_frame <in.png> <out.jpg>
#include "tools/FrameEncoder.h"

#include <QImage>

#include <cstdio>
#include <exception>
#include <fstream>

// Returns 2 for wrong usage, 1 if the picture cannot be read, encoded or written, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <in.png> <out.jpg>\n", argv[0]);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read a picture from %s\n", argv[0], argv[1]);
        return 1;
    }
    // Converting to RGB888 gives the three bytes per pixel that encodeFrame expects. Rows may
    // carry padding, which is why bytesPerLine is passed as the stride rather than width × 3.
    image = image.convertToFormat(QImage::Format_RGB888);
    try {
        const auto stream = tools::encodeFrame(
            {image.constBits(), static_cast<std::size_t>(image.sizeInBytes())}, image.width(),
            image.height(), static_cast<int>(image.bytesPerLine()));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(stream.data()),
                  static_cast<std::streamsize>(stream.size()));
        // Closing before the check means a failure while flushing the last bytes also counts as a
        // write error.
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
