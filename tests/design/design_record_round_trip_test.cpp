// Writer to reader and back, on a record of two tiny pictures: the tree, the
// window's values and the pictures all come back as they were designed.
#include "support/DesignFixture.h"

#include "design/DesignError.h"
#include "design/DesignRecordReader.h"
#include "design/DesignRecordWriter.h"
#include "design/RecordFormat.h"
#include "design/ValveDesign.h"
#include "runtime/FormLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using design_fixture::Bytes;
namespace valve = design::valve;

namespace {

// Compares the loader's rectangle with the designed one field by field, since the two rectangle
// types come from different namespaces and are not compared directly.
void expectRect(const runtime::TwipsRect& actual, const design::TwipsRect& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

// The packed pixel keeps red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so the shift
// 16 - 8c is 16, 8 and 0 for c = 0, 1 and 2. Each channel may miss by up to 3, and the first
// failing ASSERT returns from this helper only, so the calling test goes on.
void expectFlat(const runtime::Picture& picture, int width, int height,
                std::array<std::uint8_t, 3> rgb) {
    ASSERT_EQ(picture.width(), width);
    ASSERT_EQ(picture.height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const auto channel = static_cast<int>(picture.pixel(x, y) >> (16 - 8 * c) & 0xFF);
                ASSERT_LE(std::abs(channel - rgb[c]), 3) << "pixel " << x << "," << y;
            }
}

// The five records come back in stored order with their nesting: the timer sits at depth 2 under
// the picture box, and the two images share the name Image1, told apart only by index 0 and 1.
TEST(DesignRecordRoundTrip, TreeComesBackInStoredOrder) {
    const Bytes bytes = design_fixture::twoPictureRecord();
    const design::DesignRecord record = design::readDesignRecord(bytes);

    ASSERT_EQ(record.identifiers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(record.identifiers[i], valve::kIdentifiers[i]);
    EXPECT_EQ(record.totalLength, bytes.size() - 89);

    // An empty index marks a record that is not one of an indexed set, and an empty parent marks
    // the root window.
    struct Expected {
        const char* name;
        std::uint8_t kind;
        std::optional<std::uint16_t> index;
        std::size_t depth;
        std::optional<std::size_t> parent;
    };
    const Expected expected[] = {
        {"Brovask_Valve", design::format::kWindow, {}, 0, {}},
        {"Picture1", design::format::kPictureBox, {}, 1, 0},
        {"Timer1", design::format::kTimer, {}, 2, 1},
        {"Image1", design::format::kImage, 0, 1, 0},
        {"Image1", design::format::kImage, 1, 1, 0},
    };
    ASSERT_EQ(record.records.size(), std::size(expected));
    for (std::size_t i = 0; i < record.records.size(); ++i) {
        const auto& got = record.records[i];
        EXPECT_EQ(got.name, expected[i].name) << i;
        EXPECT_EQ(got.kind, expected[i].kind) << i;
        EXPECT_EQ(got.index, expected[i].index) << i;
        EXPECT_EQ(got.depth, expected[i].depth) << i;
        EXPECT_EQ(got.parent, expected[i].parent) << i;
        EXPECT_FALSE(got.passedOverAt) << i;
        // Every record's end offset must land on a 0xFF byte of the buffer, and no record may have
        // been passed over.
        EXPECT_EQ(bytes[got.endOffset], 0xFF) << i;
    }
}

TEST(DesignRecordRoundTrip, WindowDesignComesBackWithItsPictures) {
    // The second argument equals the number of pictures in the record in both tests here that load
    // a form.
    const runtime::FormDesign form = runtime::loadFormDesign(design_fixture::twoPictureRecord(), 2);

    EXPECT_EQ(form.name, valve::kWindowName);
    EXPECT_EQ(form.caption, valve::kCaption);
    expectRect(form.clientArea, valve::kClientArea);
    EXPECT_EQ(form.pictureBox.name, valve::kPictureBoxName);
    expectRect(form.pictureBox.rect, valve::kPictureBoxRect);
    EXPECT_EQ(form.pictureBox.scale.mode, 0);
    EXPECT_EQ(form.pictureBox.scale.left, 0.0f);
    EXPECT_EQ(form.pictureBox.scale.top, 0.0f);
    // The scale values are compared with exact float equality, so they must come back bit for bit.
    EXPECT_EQ(form.pictureBox.scale.width, 14.955003f);
    EXPECT_EQ(form.pictureBox.scale.height, 14.925012f);
    EXPECT_EQ(form.timer.name, valve::kTimerName);
    EXPECT_EQ(form.timer.interval, 500);
    EXPECT_EQ(form.timer.left, 840);
    EXPECT_EQ(form.timer.top, 1080);

    ASSERT_EQ(form.images.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(form.images[i].name, valve::kImageName);
        EXPECT_EQ(form.images[i].index, static_cast<std::int16_t>(i));
        expectRect(form.images[i].rect, valve::kImageRect);
    }
    expectFlat(form.images[0].picture, design_fixture::kWidth0, design_fixture::kHeight0,
               design_fixture::kColour0);
    expectFlat(form.images[1].picture, design_fixture::kWidth1, design_fixture::kHeight1,
               design_fixture::kColour1);
}

// Five 8 x 8 grey pictures, shades 0 to 4, are written and loaded back, and the images' indexes,
// read in the order the loader gives them, must be 0 and then 4 down to 1.
TEST(DesignRecordRoundTrip, HoldersAreStoredZeroFirstThenByFallingIndex) {
    std::vector<Bytes> pictures;
    for (std::uint8_t shade = 0; shade < 5; ++shade)
        pictures.push_back(design_fixture::flatJpeg(8, 8, {shade, shade, shade}));
    const Bytes bytes = design::DesignRecordWriter().write(valve::designTree(pictures));

    const runtime::FormDesign form = runtime::loadFormDesign(bytes, 5);
    std::vector<int> order;
    for (const auto& image : form.images)
        order.push_back(image.index);
    EXPECT_EQ(order, (std::vector<int>{0, 4, 3, 2, 1}));
}

// A property this program cannot measure is passed over by its record's
// length: the rest of that record is skipped, and reading goes on after it.
TEST(DesignRecordRoundTrip, UnknownPropertyIsPassedOverByTheRecordLength) {
    Bytes bytes = design_fixture::twoPictureRecord();
    // 115 + 142 + 3 + 2 + 2 = 264. The assert below stops the test if the fixture's layout moves,
    // rather than let it overwrite some other byte.
    const std::size_t codeAt = 115 + 142 + 3 + 2 + 2; // the window's 0x23
    ASSERT_EQ(bytes[codeAt], 0x23);
    bytes[codeAt] = 0x7F;

    const design::DesignRecord record = design::readDesignRecord(bytes);
    const auto& window = record.records[0];
    // The reader marks where it stopped understanding, at 264, and keeps the four properties read
    // before it. It ends the window at byte 307, and the next record's length stands at 309, so
    // the other four records are still found.
    EXPECT_EQ(window.passedOverAt, codeAt);
    EXPECT_EQ(window.properties.size(), 4u);
    EXPECT_EQ(window.endOffset, 307u);
    ASSERT_EQ(record.records.size(), 5u);
    EXPECT_EQ(record.records[1].lengthOffset, 309u);

    const runtime::FormDesign form = runtime::loadFormDesign(bytes, 2);
    EXPECT_EQ(form.caption, valve::kCaption);
    EXPECT_EQ(form.clientArea.width, 0) << "the client area stood after the unknown code";
    EXPECT_EQ(form.images.size(), 2u);
}

} // namespace
