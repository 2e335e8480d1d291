// The committed picture set: every stream has the set's header and a plain
// scan ending at EOI, and decodes to an 800 x 600 colour picture.
#include "FrameFiles.h"
#include "SetLayout.h"

#include "design/JpegDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class PictureSetTest : public testing::TestWithParam<int> {};

TEST_P(PictureSetTest, HeaderIsTheSetHeader) {
    test::expectSetHeader(test::readFrame(GetParam()), 800, 600);
}

TEST_P(PictureSetTest, ScanRunsPlainToEoiWithNothingAfter) {
    test::expectPlainScanToEoi(test::readFrame(GetParam()));
}

TEST_P(PictureSetTest, DecodesTo800By600InColour) {
    const auto stream = test::readFrame(GetParam());
    const design::Pixels picture = design::decodeJpeg(stream);
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 600);
    // A grey picture would decode to three equal components everywhere; the
    // set's parts are painted in strong colours.
    long coloured = 0;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) {
            const auto [low, high] = std::minmax({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
            coloured += high - low > 80;
        }
    }
    EXPECT_GT(coloured, 800 * 600 / 20);
}

INSTANTIATE_TEST_SUITE_P(Holders, PictureSetTest, testing::Range(0, test::holderCount),
                         [](const testing::TestParamInfo<int>& param) {
                             return "holder" + std::to_string(param.param);
                         });

TEST(PictureSet, AllStreamsShareTheirHeaderByteForByte) {
    const auto first = test::readFrame(0);
    ASSERT_GT(first.size(), test::setHeaderSize);
    for (int holder = 1; holder < test::holderCount; ++holder) {
        const auto stream = test::readFrame(holder);
        ASSERT_GT(stream.size(), test::setHeaderSize);
        EXPECT_TRUE(std::equal(first.begin(), first.begin() + test::setHeaderSize, stream.begin()))
            << "holder " << holder;
    }
}

} // namespace
