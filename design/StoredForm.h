#pragma once

#include "design/DesignRecord.h"
#include "design/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace design {

// The window's design as its record stores it: the values the window and its
// controls are built from, and each picture holder's JPEG stream, not yet
// decoded. The streams point into the record, which must outlive this.
struct StoredPictureBox {
    std::string name;
    TwipsRect rect;
    Scale scale;
};

struct StoredTimer {
    std::string name;
    std::int32_t interval = 0; // milliseconds
    std::int32_t left = 0;
    std::int32_t top = 0;
};

struct StoredImage {
    std::string name;
    std::int16_t index = 0;
    TwipsRect rect;
    std::span<const std::uint8_t> stream;
};

struct StoredForm {
    std::string name;
    std::string caption;
    TwipsRect clientArea;
    StoredPictureBox pictureBox;
    StoredTimer timer;
    std::vector<StoredImage> images; // in stored order, not index order
};

// Takes the window, its picture area, its timer and its picture holders out
// of a record read by DesignRecordReader, unwrapping each holder's picture.
// The holders must be exactly those with the indices 0 … imageCount − 1, each
// once, each carrying a picture and, where it stores its index a second time,
// the same index. A value that is not stored keeps its default. Throws
// DesignError saying which record or property does not hold, and where.
StoredForm readStoredForm(const DesignRecord& record, std::size_t imageCount);

} // namespace design
