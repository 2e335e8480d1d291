// The frame encoder: its streams carry the set's header for any frame size,
// decode back to the picture it was given, and bad input is refused.
#include "FrameFiles.h"
#include "SetLayout.h"

#include "design/JpegDecoder.h"
#include "tools/FrameEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// A smooth colour picture: soft gradients keep the chroma subsampling's loss
// small, so a near-lossless coder must give it back almost exactly.
std::vector<std::uint8_t> gradient(int width, int height, int stride) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(stride) * height, 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &rgb[static_cast<std::size_t>(y) * stride + 3 * x];
            pixel[0] = static_cast<std::uint8_t>(40 + 3 * x);
            pixel[1] = static_cast<std::uint8_t>(200 - 2 * y);
            pixel[2] = static_cast<std::uint8_t>(90 + x + y);
        }
    return rgb;
}

TEST(FrameEncoder, WritesTheSetHeaderForAnyFrameSize) {
    // 37 x 21 leaves partial minimum coded units on both edges.
    const int width = 37, height = 21, stride = 3 * width + 5;
    const auto stream = tools::encodeFrame(gradient(width, height, stride), width, height, stride);
    test::expectSetHeader(stream, width, height);
    test::expectPlainScanToEoi(stream);
}

TEST(FrameEncoder, HeaderOfAFullSizeFrameIsTheCommittedSetsHeader) {
    const int width = 800, height = 600, stride = 3 * width;
    const auto stream = tools::encodeFrame(gradient(width, height, stride), width, height, stride);
    const auto committed = test::readFrame(0);
    ASSERT_GT(committed.size(), test::setHeaderSize);
    ASSERT_GT(stream.size(), test::setHeaderSize);
    EXPECT_TRUE(
        std::equal(stream.begin(), stream.begin() + test::setHeaderSize, committed.begin()));
}

TEST(FrameEncoder, DecodesBackNearlyUnchanged) {
    const int width = 64, height = 48, stride = 3 * width;
    const auto rgb = gradient(width, height, stride);
    const design::Pixels picture =
        design::decodeJpeg(tools::encodeFrame(rgb, width, height, stride));
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < 3 * width; ++i)
            worst = std::max(worst, std::abs(picture.row(y)[i] - rgb[y * stride + i]));
    EXPECT_LE(worst, 4);
}

TEST(FrameEncoder, RefusesFramesItCannotStore) {
    const std::vector<std::uint8_t> rgb(3 * 16 * 16);
    struct Case {
        const char* what;
        std::size_t bytes;
        int width, height, stride;
    };
    const Case cases[] = {
        {"no columns", rgb.size(), 0, 16, 48},
        {"no rows", rgb.size(), 16, 0, 48},
        {"wider than a frame header holds", rgb.size(), 70000, 1, 210000},
        {"stride shorter than a row", rgb.size(), 16, 16, 47},
        {"buffer one byte short", rgb.size() - 1, 16, 16, 48},
    };
    for (const Case& c : cases)
        EXPECT_THROW(tools::encodeFrame(std::span(rgb).first(c.bytes), c.width, c.height, c.stride),
                     std::invalid_argument)
            << c.what;
}

} // namespace
