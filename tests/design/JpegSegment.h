#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace test {

// One marker segment of a JPEG stream's header.
struct JpegSegment {
    std::size_t offset;                 // of the marker's FF byte
    std::uint8_t marker;                // the byte after FF
    std::size_t length;                 // the segment's length field; 0 for SOI
    std::span<const std::uint8_t> body; // the bytes after the length field
};

// The segments from SOI up to and including the scan header, in stream order.
// Throws std::runtime_error where a marker is missing or a segment runs past
// the end of the stream.
std::vector<JpegSegment> headerSegments(std::span<const std::uint8_t> stream);

} // namespace test
