/*
 * Reads the 19 reference frames from the source tree's assets/frames and decodes them in holder
 * order, so that index n of the result is the picture for holder n.
 */
#include "ReferencePictures.h"

#include "design/JpegDecoder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace e2e {

std::vector<design::Pixels> referencePictures() {
    constexpr int kHolders = 19;
    std::vector<design::Pixels> pictures;
    for (int holder = 0; holder < kHolders; ++holder) {
        char name[32];
        // A two-digit, zero-padded index: holder 7 gives image1_07.jpg.
        std::snprintf(name, sizeof name, "image1_%02d.jpg", holder);
        const std::string path = std::string(BROVASK_SOURCE_DIR) + "/assets/frames/" + name;
        std::ifstream file(path, std::ios::binary);
        // A missing frame ends the whole load with an exception that names its path.
        if (!file)
            throw std::runtime_error("cannot read " + path);
        const std::vector<std::uint8_t> stream{std::istreambuf_iterator<char>(file),
                                               std::istreambuf_iterator<char>()};
        pictures.push_back(design::decodeJpeg(stream));
    }
    return pictures;
}

} // namespace e2e
