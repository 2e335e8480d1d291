#pragma once

#include "design/DesignRecord.h"
#include "runtime/FormDesign.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace design {

// The window's design as its record stores it, with the holders' pictures
// still as JPEG streams: `streams[i]` belongs to `form.images[i]`, whose
// picture is empty until decoded.
struct StoredForm {
    runtime::FormDesign form;
    std::vector<std::span<const std::uint8_t>> streams;
};

// Takes the window, its picture area, its timer and its picture holders out
// of a record read by DesignRecordReader, unwrapping each holder's picture.
// The holders must be exactly those with the indices 0 … imageCount − 1, each
// once, each carrying a picture and, where it stores its index a second time,
// the same index. A value that is not stored keeps its default. Throws
// DesignError saying which record or property does not hold, and where.
StoredForm readStoredForm(const DesignRecord& record, std::size_t imageCount);

} // namespace design
