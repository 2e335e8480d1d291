/*
 * Builds the path of one holder's picture under assets/frames in the source tree and reads that
 * file whole; a file that cannot be opened is reported as a test failure.
 */
#include "FrameFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace test {

std::string framePath(int holder) {
    char name[32];
    std::snprintf(name, sizeof name, "image1_%02d.jpg", holder);
    return std::string(BROVASK_SOURCE_DIR) + "/assets/frames/" + name;
}

std::vector<std::uint8_t> readFrame(int holder) {
    std::ifstream file(framePath(holder), std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << framePath(holder);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace test
