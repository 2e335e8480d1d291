/*
 * Cuts rectangles out of a screenshot and writes a screenshot to disk as a binary PPM.
 */
#include "Screenshot.h"

#include <fstream>

namespace e2e {

Screenshot Screenshot::part(int x, int y, int partWidth, int partHeight) const {
    Screenshot result;
    result.width = partWidth;
    result.height = partHeight;
    result.rgb.reserve(3 * static_cast<std::size_t>(partWidth) *
                       static_cast<std::size_t>(partHeight));
    for (int row = 0; row < partHeight; ++row) {
        // Each row of the part is one unbroken run of 3 x partWidth bytes in the source, so it is
        // copied whole: a part 10 pixels wide copies 30 bytes a row.
        const std::uint8_t* start = pixel(x, y + row);
        result.rgb.insert(result.rgb.end(), start, start + 3 * partWidth);
    }
    return result;
}

void Screenshot::save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    // The header gives the size and 255 as the largest channel value; the raw bytes follow,
    // already in the R, G, B order PPM uses.
    file << "P6\n" << width << ' ' << height << "\n255\n";
    file.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
}

} // namespace e2e
