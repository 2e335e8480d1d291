/*
 * Walks a JPEG stream's header marker by marker, from SOI through the scan header, and records
 * each segment's offset, marker, length field and body.
 */
#include "JpegSegment.h"

#include <stdexcept>
#include <string>

namespace test {

std::vector<JpegSegment> headerSegments(std::span<const std::uint8_t> stream) {
    if (stream.size() < 2 || stream[0] != 0xFF || stream[1] != 0xD8)
        throw std::runtime_error("stream does not start with SOI");
    std::vector<JpegSegment> segments{{0, 0xD8, 0, {}}};
    std::size_t at = 2;
    for (;;) {
        if (at + 4 > stream.size())
            throw std::runtime_error("header cut short at byte " + std::to_string(at));
        if (stream[at] != 0xFF)
            throw std::runtime_error("no marker at byte " + std::to_string(at));
        const std::uint8_t marker = stream[at + 1];
        // The length is big-endian and counts its own two bytes but not FF and the marker, so the
        // body is length - 2 bytes from at + 4 and the next marker sits at at + 2 + length.
        const std::size_t length = std::size_t{stream[at + 2]} << 8 | stream[at + 3];
        if (length < 2 || at + 2 + length > stream.size())
            throw std::runtime_error("segment at byte " + std::to_string(at) +
                                     " runs past the end");
        segments.push_back({at, marker, length, stream.subspan(at + 4, length - 2)});
        // Stops here because entropy-coded data follows the scan header and has no length fields
        // to walk.
        if (marker == 0xDA)
            return segments;
        at += 2 + length;
    }
}

} // namespace test
